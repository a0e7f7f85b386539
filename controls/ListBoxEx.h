#pragma once
// CListBoxEx: a list box with its own font and colours.
#include "controls/StyledControl.h"

#include <QListWidget>

class CListBoxEx : public QListWidget, public CStyledControl {
    Q_OBJECT
public:
    explicit CListBoxEx(QWidget* parent = nullptr);

    // The text is not used; a list box starts empty.
    BOOL Create(const QString& text, DWORD style, const QRect& rect, QWidget* parent, UINT id);

protected:
    void ColoursChanged() override;
};
