#pragma once
// The treasury's text reports (bank entries, current accounts, pending
// advances, cards, altered slips, the operation log), registered by class
// name for the main menu.
void RegistrarRelatoriosTesouraria();
