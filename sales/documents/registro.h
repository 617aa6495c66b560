#pragma once
// The forms of the sales documents that other parts open by class name:
// the customer order, the quote, the transport and volumes dialog, the small sale dialogs, the last
// purchases or sales window, the consignment settlement screen, the document reader and the payment conditions register.  main()
// calls this once before the main window opens.
void RegistrarFormulariosDocumentosVenda();
