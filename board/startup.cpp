#include "board/formpz.h"
#include "board/startup.h"

namespace puzl {

void Main(board::Formpz& f) {
    // The first touch of readss creates the window and runs its load handler.
    f.Form_Load();
    f.readss->setVisible(false);
    f.form.show();
}

}  // namespace puzl
