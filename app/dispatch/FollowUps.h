#pragma once
// The follow-ups of the radio's answers: reads and refills a handler starts,
// which send commands and deliver the pending messages while they run, so
// that the answers they bring are handled inside them and may ask for them
// again. Every such follow-up goes through one CFollowUps, keyed by what it
// reads, which keeps it from feeding itself:
//  - an answer starts it only when it changes what the panel holds for it;
//  - it never runs a second time while it is under way: a request made
//    meanwhile joins the running one, which reads the radio as it is;
//  - while the panel moves the radio for a moment of its own (the control
//    band to the other band and back, inside the busy lock), the answers of
//    the move start none: what they report is the panel's own doing, undone
//    before it ends (their handlers ask OwnMoveUnderWay).
#include <array>
#include <cstddef>
#include <functional>

// What a follow-up reads.
enum class FollowUp {
    FullRead, // the radio's whole state, once it says it is on
    RadioMenu, // the radio-menu items the panel keeps, for the menu bank
    OtherBand, // the band out of control, read with the control band moved to it
    BandsAsHeld, // both displays refilled from what the panel keeps of each band
    ControlBand, // the control band's settings, once the control band moves
    TransmitBand, // the transmit power and the windows' transmit band, once the PTT band moves
    ReceiveVfo, // what a band's receive VFO shows, once the band's VFO changes
    TransmitVfo, // what the transmit VFO shows, once it or split changes
    ShiftOffset, // the band's offset and reverse state, once its shift changes
    ScanSpeed, // the scan's speed, once a scan starts
    OffsetEnd, // the displays the RIT or XIT offset covered, once it goes off
    SubReceiver, // the sub receiver's band, meter and gains, once it is on
    Satellite, // the satellite setting, entered from the SA answer
};

class CFollowUps {
public:
    // A request that is no answer's (the operator's, or a read asking for
    // another): runs the routine unless the same follow-up is under way, in
    // which case the request joins it. True when the routine ran.
    bool Run(FollowUp what, const std::function<void()>& routine)
    {
        bool& running = running_[Index(what)];
        if (running)
            return false;
        running = true;
        routine();
        running = false;
        return true;
    }

    // An answer's request for a follow-up that reads what `held` is the
    // panel's value of, the answer naming `answered`: nothing when they are
    // equal; otherwise as Run.
    template <class Value>
    bool Follow(FollowUp what, const Value& held, const Value& answered, const std::function<void()>& routine)
    {
        return held != answered && Run(what, routine);
    }

    bool Running(FollowUp what) const { return running_[Index(what)]; }

    // The panel's own move of the radio for the life of the object.
    class OwnMove {
    public:
        explicit OwnMove(CFollowUps& followUps) : followUps_(followUps) { ++followUps_.ownMoves_; }
        ~OwnMove() { --followUps_.ownMoves_; }
        OwnMove(const OwnMove&) = delete;
        OwnMove& operator=(const OwnMove&) = delete;

    private:
        CFollowUps& followUps_;
    };
    bool OwnMoveUnderWay() const { return ownMoves_ != 0; }

private:
    static constexpr std::size_t kFollowUps = static_cast<std::size_t>(FollowUp::Satellite) + 1;
    static std::size_t Index(FollowUp what) { return static_cast<std::size_t>(what); }

    std::array<bool, kFollowUps> running_{};
    int ownMoves_ = 0;
};
