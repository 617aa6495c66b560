#pragma once
// The DANFE report a form may attach to the NF-e component: it prints the
// documents, events and voidings and writes them as PDF.  The engine only
// calls it; a call without a document means every document of the list.
#include <QObject>
#include <QPointer>
#include <QString>

#include "nfe/model/enumerados.h"

class TNFe;

class TVAZaDFeDANFeReport : public QObject {
public:
  using QObject::QObject;

  virtual void ImprimirDANFE(TNFe* NFe = nullptr) = 0;
  virtual void ImprimirDANFECancelado(TNFe* NFe = nullptr) = 0;
  virtual void ImprimirDANFEResumido(TNFe* NFe = nullptr) = 0;
  virtual void ImprimirDANFEPDF(TNFe* NFe = nullptr) = 0;
  virtual void ImprimirDANFEResumidoPDF(TNFe* NFe = nullptr) = 0;
  virtual void ImprimirEVENTO(TNFe* NFe = nullptr) = 0;
  virtual void ImprimirEVENTOPDF(TNFe* NFe = nullptr) = 0;
  virtual void ImprimirINUTILIZACAO(TNFe* NFe = nullptr) = 0;
  virtual void ImprimirINUTILIZACAOPDF(TNFe* NFe = nullptr) = 0;
  // The file ImprimirDANFEPDF writes for the document: the e-mail attaches
  // this one, whatever name the report gives it.
  virtual QString ArquivoPdf(const TNFe& nfe) const = 0;

  TnfTipoImpressao TipoDANFE = TnfTipoImpressao::tiRetrato;
  QString PathPDF;
  // The logo file printed in the issuer's block (empty or missing: none).
  QString Logo;
  // The printer (queue) name; empty: the default one.
  QString Impressora;
  int NumCopias = 1;
  bool MostraPreview = false;
  bool MostraStatus = true;
  // The issuing program's name printed at the foot of the document.
  QString Sistema;
  // The component the report prints for; the component keeps it.
  QPointer<QObject> VAZaNFe;
};
