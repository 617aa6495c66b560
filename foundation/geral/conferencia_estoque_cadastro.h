#pragma once
// The stock recount of the products register, run for another part of the
// program (the main window's scheduled check, the invoice form before a
// send).  The register belongs to the stock subsystem and is reached by its
// registered name; the recount runs without a sender: every active variant,
// without questions or messages.  False when the register is not
// registered or could not run it.  The register stays alive afterwards (the
// application owns it): what its recount shows may still need it.
bool ConferirEstoqueCadastroProdutos();
