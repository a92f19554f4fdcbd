// Gives an effect object a lifetime: it removes itself when its time is up.
#include "units/effScriot.h"

#include "platform/engine/GameObject.h"

effScriot::effScriot() {
    Bind("DeadEnd", [this] { DeadEnd(); });
}

void effScriot::Start() {
    engine::Vector3 p = transform().position();
    p.z = -2;
    transform().SetPosition(p);
}

void effScriot::deadTime(float num) { Invoke("DeadEnd", num); }

void effScriot::DeadEnd() { engine::Destroy(gameObject()); }
