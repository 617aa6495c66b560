#pragma once
// Program-wide invoicing state.
//
// FaturouVenda: a movement is being invoiced inside this database; set by
// every invoicing caller, cleared only at program start.  The invoice
// import then only positions on the registers the answer names.
// MonitoraReqFat: this workstation runs the invoice-request monitor (set
// when the main window's monitor timer starts).
extern bool FaturouVenda;
extern bool MonitoraReqFat;
