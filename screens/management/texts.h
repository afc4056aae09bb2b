// The texts the management screens show.
// Texts are single-byte Windows-1252 strings, byte-exact; each screen keeps its own namespace.
#pragma once

// Staff management, hiring and firing.
namespace staff_texts {

}  // namespace staff_texts


// Trophy case.
namespace trophy_texts {

}  // namespace trophy_texts


// Shop.
namespace shop_texts {

}  // namespace shop_texts


// Building expansion.
namespace expansion_texts {

}  // namespace expansion_texts


// Reports.
namespace reports_texts {

}  // namespace reports_texts


// Freelance reporter.
namespace freelance_texts {

}  // namespace freelance_texts


// Legal defense and negotiation.
namespace legal_texts {

}  // namespace legal_texts


// Public relations.
namespace pr_texts {

}  // namespace pr_texts


// Cheat dialog.
namespace cheat_texts {

}  // namespace cheat_texts


// Award dialog.
namespace award_texts {

}  // namespace award_texts
