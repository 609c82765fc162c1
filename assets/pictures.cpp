// The window pictures live in this library's resources; this unit only gives
// the library a body of its own.
namespace {
[[maybe_unused]] constexpr int pictures_library = 0;
}
