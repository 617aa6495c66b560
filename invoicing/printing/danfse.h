#pragma once
// The DANFSE: the printed service note of the service-note component, on A4
// portrait: the NFS-e number, moment and verification code, the RPS, the
// provider, the taker, the description of the services with their items,
// and the values and taxes.  Printed (as many copies as asked) or written
// as PathPDF + the note's name + "-nfse.pdf", where printing and e-mail
// look for it.
#include <QString>

#include "nfe/nfse/componente_nfse.h"

class FolhaDanfe;
class SaidaGrafica;
struct PedidoSaidaGrafica;

class DanfseRelatorio : public TVAZaNFSeDANFSeClass {
public:
  explicit DanfseRelatorio(QObject* dono = nullptr);

  // Margins, in centimetres.
  double MargemSuperior = 0.28, MargemInferior = 0.8, MargemEsquerda = 0.8, MargemDireita = 0.51;

  void ImprimirDANFSE(const TNFSe& nota) override;
  QString ImprimirDANFSEPDF(const TNFSe& nota) override;
  QString ArquivoPdf(const TNFSe& nota) const;

private:
  static PedidoSaidaGrafica Papel();
  void Gerar(const TNFSe& nota, const QString& arquivoPdf, int copias);
  void Desenhar(const TNFSe& nota, SaidaGrafica& saida) const;
};
