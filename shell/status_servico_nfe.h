#pragma once
// The status query of the NF-e services, answered by the fiscal-document
// component: installed at start-up into the status seam of the access-key
// procedures.

// Installs the component's status query (once; later calls keep it).
void InstalarStatusServicoNFe();
