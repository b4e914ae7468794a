// The non-3x3 window on the in-memory backend, opened from a main window, on a screen 11,520
// twips high; and generated puzzles as box-board records.
#pragma once

#include <string>
#include <vector>

#include "nbox/box_record.h"
#include "nbox/pz4.h"
#include "tests/fixture.h"
#include "tools/nbox_boards.h"

namespace testing_support {

struct Pz4Fixture : BoardFixture {
    ui::RecordingSink pz4Sink;
    Pz4Fixture() {
        platform.screenH = 11520;
        f.pz4Created = [this](nbox::pz4& p) { p.form.surface.setSink(&pz4Sink); };
    }
    nbox::pz4& pz4() { return f.pz4Window(); }
    // Loads a record through the hidden list and the loader.
    nbox::pz4& load(const std::string& record) {
        nbox::pz4& p = pz4();
        p.List5.tag = record;
        p.Command1_Click();
        return p;
    }
};

using nboxgen::recordOf;

}  // namespace testing_support
