#pragma once

#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

namespace engine {

/// Waits; does nothing for its duration.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(double t) override {}
    FiniteTimeAction* reverse() const override { return create(static_cast<float>(getDuration())); }
};

/// Moves by an offset. Moves stack: two moves on one node add up, and a move also keeps
/// whatever another action did to the position meanwhile.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(double t) override;
    FiniteTimeAction* reverse() const override;
    Vec2 remainingMove() const override;
    Vec2 wholeMove() const override { return delta_; }

protected:
    /// Where the move ends when nothing else moved the node.
    virtual Vec2 endPoint() const { return start_ + delta_; }

    Vec2 delta_;
    Vec2 start_;

private:
    Vec2 previous_;
    Vec2 stacked_;          // what other actions moved the node by since the start
    double applied_ = 0;    // the share of the move made so far (eases may pass 1 briefly)
    bool running_ = false;  // started and not yet at its end
};

/// Moves to a point (stacking with other moves as MoveBy does).
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, Vec2 end);
    void startWithTarget(Node* target) override;
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): has no reverse; the parent's would go the wrong way.
    FiniteTimeAction* reverse() const override { return ActionInterval::reverse(); }
    Vec2 wholeMove() const override;

protected:
    Vec2 endPoint() const override { return end_; }

private:
    Vec2 end_;
};

/// The control points of a cubic Bézier path that starts where the node is.
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

/// Moves along a cubic Bézier path given relative to the start.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    void update(double t) override;
    FiniteTimeAction* reverse() const override;

protected:
    BezierConfig config_;  // relative to start_
    Vec2 start_;
    Vec2 exactEnd_;

private:
    Vec2 previous_;
    Vec2 stacked_;
};

/// Moves along a cubic Bézier path given in the parent's space; ends exactly on its end point.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): has no reverse; the parent's would go the wrong way.
    FiniteTimeAction* reverse() const override { return ActionInterval::reverse(); }

private:
    BezierConfig absolute_;
};

/// Turns by an angle in degrees (clockwise positive). Turns stack as moves do: two turns on
/// one node add up, and a turn keeps whatever another action turned the node by meanwhile.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);
    void startWithTarget(Node* target) override;
    void update(double t) override;
    FiniteTimeAction* reverse() const override { return create(static_cast<float>(getDuration()), -delta_); }

private:
    float delta_ = 0;
    float start_ = 0;
    float previous_ = 0;
    float stacked_ = 0;  // what other actions turned the node by since the start
};

/// Turns to an angle in degrees, the short way round.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    float end_ = 0;
    float start_ = 0;
    float delta_ = 0;
};

/// Scales to given x and y factors.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(double t) override;

protected:
    float endX_ = 1, endY_ = 1;
    float startX_ = 1, startY_ = 1;
};

/// Multiplies the scale by given x and y factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor) { return create(duration, factor, factor); }
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;
    FiniteTimeAction* reverse() const override;

private:
    float factorX_ = 1, factorY_ = 1;
};

/// Fades to an opacity (0 … 255).
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(double t) override;

protected:
    float from_ = 255;
    float to_ = 255;
};

/// Fades by an amount of opacity (negative fades out), limited to 0 … 255.
class FadeBy : public FadeTo {
public:
    static FadeBy* create(float duration, int delta);
    void startWithTarget(Node* target) override;
    FiniteTimeAction* reverse() const override { return create(static_cast<float>(getDuration()), -delta_); }

private:
    int delta_ = 0;
};

/// Fades from the current opacity to fully opaque.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FiniteTimeAction* reverse() const override;
};

/// Fades from the current opacity to fully transparent.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FiniteTimeAction* reverse() const override { return FadeIn::create(static_cast<float>(getDuration())); }
};

}  // namespace engine
