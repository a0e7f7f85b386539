/*
 * Checks how a push key paints its frame, face, caption and focus mark, pixel by pixel. Tests
 * render the live widget, or pass the selected, disabled and focus states straight to DrawItem
 * through Draw when a single state matters. Painting also updates m_rcFace, the face rectangle
 * that the caption is searched in, so a picture must be made before that rectangle is used.
 */
#include "ControlTesting.h"

#include <QPainter>

using namespace controls_test;

namespace {

struct KeyProbe : CCButtonEx {
    using CCButtonEx::DrawItem;
    using CCButtonEx::m_rcFace;
};

class PanelKey : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        dialog.setGeometry(0, 0, 200, 100);
        key = new KeyProbe;
        key->Create(caption, WS_VISIBLE, QRect(10, 10, kWidth, kHeight), &dialog, 1170);
        key->SetCharType("Arial");
        key->SetTextSize(15);
        key->SetForeColor(kCaption);
        key->SetBackColor(kFace);
        dialog.show();
    }

    // The key drawn as DrawItem paints it, without the widget's own state.
    QImage Draw(bool selected, bool disabled, bool focus)
    {
        // Magenta is none of the colours the tests look for, so an area the key fails to paint
        // cannot pass for face or caption.
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        key->DrawItem(painter, selected, disabled, focus);
        return image;
    }

    // Taking the picture as an argument makes sure it has been painted, and m_rcFace brought up to
    // date, before the search starts. The rectangle is that of the latest painting, whichever
    // picture is passed.
    QRect Caption(const QImage& image) { return Ink(image, kCaption, kFace, key->m_rcFace); }

    static constexpr int kWidth = 58;
    static constexpr int kHeight = 22;
    // Pure blue and red differ from the frame colours, so face and caption can be told apart from
    // the edges.
    static constexpr COLORREF kFace = RGB(0, 0, 255);
    static constexpr COLORREF kCaption = RGB(255, 0, 0);
    QString caption = "CH1";
    QWidget dialog;
    KeyProbe* key = nullptr;
};

TEST_F(PanelKey, RaisedKeyFillsTheFaceInsideItsFrame)
{
    const QImage image = Render(*key);
    // The frame is two pixels wide, light at the top left and dark at the bottom right; the face
    // starts at pixel 2 and measures 54 by 18.
    EXPECT_EQ(Pixel(image, 0, 0), Rgb(RGB(255, 255, 255)));
    EXPECT_EQ(Pixel(image, 1, 1), Rgb(platform::GetSysColor(COLOR_3DLIGHT)));
    EXPECT_EQ(Pixel(image, kWidth - 1, kHeight - 1), Rgb(RGB(0, 0, 0)));
    EXPECT_EQ(Pixel(image, kWidth - 2, kHeight - 2), Rgb(platform::GetSysColor(COLOR_BTNSHADOW)));
    EXPECT_EQ(Pixel(image, 2, 2), Rgb(kFace));
    EXPECT_EQ(Pixel(image, kWidth - 3, kHeight - 3), Rgb(kFace));
    EXPECT_EQ(key->m_rcFace, QRect(2, 2, kWidth - 4, kHeight - 4));
}

TEST_F(PanelKey, PushedKeyShiftsFaceAndCaptionByOnePixel)
{
    const QImage raised = Render(*key);
    key->setDown(true);
    const QImage pushed = Render(*key);
    // The dark edges are now at the top left. Row and column 2 show the plain button colour, since
    // the face keeps its size but starts at 3 and so reaches one pixel further right and down.
    EXPECT_EQ(Pixel(pushed, 0, 0), Rgb(RGB(0, 0, 0)));
    EXPECT_EQ(Pixel(pushed, 1, 1), Rgb(platform::GetSysColor(COLOR_BTNSHADOW)));
    EXPECT_EQ(Pixel(pushed, 2, 2), Rgb(platform::GetSysColor(COLOR_BTNFACE)));
    EXPECT_EQ(Pixel(pushed, 3, 3), Rgb(kFace));
    EXPECT_EQ(Pixel(pushed, kWidth - 2, kHeight - 2), Rgb(kFace));
    EXPECT_EQ(Pixel(pushed, kWidth - 1, kHeight - 1), Rgb(RGB(255, 255, 255)));
    EXPECT_EQ(key->m_rcFace, QRect(3, 3, kWidth - 4, kHeight - 4));
    const QRect raisedCaption = Caption(raised);
    // Two empty rectangles could also compare well, so the caption must be found first.
    ASSERT_FALSE(raisedCaption.isEmpty());
    EXPECT_EQ(Caption(pushed), raisedCaption.translated(1, 1));
}

TEST_F(PanelKey, CaptionIsCentredInTheFace)
{
    const QRect drawn = Caption(Render(*key));
    const QRect face = key->m_rcFace;
    // The ink is measured and not the text cell. "CH1" has nothing below the baseline, hence the
    // wider tolerance from top to bottom.
    EXPECT_NEAR(drawn.left() - face.left(), face.right() - drawn.right(), 2);
    EXPECT_NEAR(drawn.top() - face.top(), face.bottom() - drawn.bottom(), 4);
}

TEST_F(PanelKey, NewFaceColourShowsAtOnce)
{
    key->SetBackColor(RGB(0, 255, 0));
    EXPECT_EQ(Pixel(Render(*key), 2, 2), Rgb(RGB(0, 255, 0)));
}

TEST_F(PanelKey, DisabledKeyKeepsItsFaceAndEmbossesTheCaption)
{
    EXPECT_EQ(Pixel(Draw(false, true, false), 2, 2), Rgb(kFace));
    // On the button face the caption shows as its shadow with the highlight
    // peeking out one pixel down and right.
    const COLORREF face = platform::GetSysColor(COLOR_BTNFACE);
    // Black on the button face gives the enabled caption as a yardstick for where the shadow must
    // lie.
    key->SetBackColor(face);
    key->SetForeColor(RGB(0, 0, 0));
    const QRect enabled = Ink(Draw(false, false, false), RGB(0, 0, 0), face, key->m_rcFace);
    const QImage disabled = Draw(false, true, false);
    const QRect shadow = Ink(disabled, platform::GetSysColor(COLOR_BTNSHADOW), face, key->m_rcFace);
    const QRect highlight = Ink(disabled, RGB(255, 255, 255), face, key->m_rcFace);
    ASSERT_FALSE(enabled.isEmpty());
    EXPECT_EQ(shadow, enabled);
    EXPECT_EQ(highlight.bottomRight(), enabled.bottomRight() + QPoint(1, 1));
}

TEST_F(PanelKey, FocusMarkSitsOnePixelInsideTheFace)
{
    // Without a caption the face is one plain colour, and only the mark can change it.
    key->setText("");
    const QImage plain = Draw(false, false, false);
    const QImage focused = Draw(false, false, true);
    // The mark inverts every other pixel of its outline: blue turns yellow.
    const COLORREF inverted = RGB(255, 255, 0);
    const QRect face = key->m_rcFace;
    EXPECT_EQ(Extent(plain, kFace), face);
    EXPECT_EQ(Extent(focused, inverted), face.adjusted(1, 1, -1, -1));
    int marked = 0;
    // Walks the top edge of the mark, one pixel inside the face: 52 pixels, of which about 26 are
    // inverted.
    for (int x = face.left() + 1; x < face.right(); ++x)
        marked += Pixel(focused, x, face.top() + 1) == Rgb(inverted);
    EXPECT_NEAR(marked, (face.width() - 2) / 2, 1);
}

TEST_F(PanelKey, AmpersandUnderlinesTheNextCharacterAndIsNotShown)
{
    key->setText("ON");
    const QRect plain = Caption(Render(*key));
    key->setText("&ON");
    const QRect marked = Caption(Render(*key));
    EXPECT_NEAR(marked.left(), plain.left(), 1);
    EXPECT_EQ(marked.right(), plain.right());
    // The underline lies below the letters and extends the ink downwards, while the width stays
    // that of "ON".
    EXPECT_GT(marked.bottom(), plain.bottom());
    key->setText("A&&B");
    const int withAmpersand = Caption(Render(*key)).width();
    key->setText("AB");
    // The doubled character shows as one ampersand, so the caption is wider than "AB".
    EXPECT_GT(withAmpersand, Caption(Render(*key)).width());
}

TEST_F(PanelKey, EmptyCaptionDrawsFrameAndFaceOnly)
{
    key->setText("");
    const QImage image = Render(*key);
    EXPECT_TRUE(Caption(image).isEmpty());
    EXPECT_EQ(Extent(image, kFace), key->m_rcFace);
}

} // namespace
