#include "games/action/rover/Teker.h"

void Teker::Started() {
    if (teker) motor = teker->motor();
}

void Teker::Update() {
    if (!teker) return;
    // A joint motor turns its wheel counter-clockwise for a positive speed, which rolls it to
    // the left; the rover counts its speed positive to the right.
    motor.motorSpeed = -hiz;
    teker->setMotor(motor);
}
