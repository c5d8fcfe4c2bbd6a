#include "ui/app/editor_main.h"

#if defined(__SANITIZE_ADDRESS__)
// The web engine's own library frees some of its objects with another size than it made them
// with; that is not ours to mend, and a sanitized editor would otherwise end when it opens a
// page of its own.
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }
#endif

int main(int argc, char** argv) { return glim::ui::RunApplication(argc, argv); }
