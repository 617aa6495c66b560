#include "invoicing/printing/relatorios_danfe.h"

#include "foundation/ini/caminho.h"

#include "invoicing/printing/danfce.h"
#include "invoicing/printing/danfe_nfe.h"
#include "invoicing/printing/danfse.h"

namespace {
void MargensDanfe(RelatorioDanfe& r, double inferior, double superior, double esquerda, double direita) {
  r.MargemInferior = inferior, r.MargemSuperior = superior, r.MargemEsquerda = esquerda, r.MargemDireita = direita;
}
}  // namespace

RelatoriosDanfe::RelatoriosDanfe(QObject* dono, int casasQuantidade, int casasValor)
    : VAZaNFeDANFEQR1(new DanfeNFe(dono)),
      VAZaNFCeDANFECeRL1(new DanfceRelatorio(80, dono)),
      VAZaNFCeDANFECeRL2(new DanfceRelatorio(58, dono)),
      VAZaNFeDANFCeFortesA41(new DanfceRelatorio(0, dono)),
      VAZaNFSeDANFSeQR1(new DanfseRelatorio(dono)) {
  VAZaNFSeDANFSeQR1->setObjectName(QStringLiteral("VAZaNFSeDANFSeQR1"));
  VAZaNFeDANFEQR1->setObjectName(QStringLiteral("VAZaNFeDANFEQR1"));
  VAZaNFCeDANFECeRL1->setObjectName(QStringLiteral("VAZaNFCeDANFECeRL1"));
  VAZaNFCeDANFECeRL2->setObjectName(QStringLiteral("VAZaNFCeDANFECeRL2"));
  VAZaNFeDANFCeFortesA41->setObjectName(QStringLiteral("VAZaNFeDANFCeFortesA41"));
  MargensDanfe(*VAZaNFeDANFEQR1, 0.61, 0.61, 0.61, 0.61);
  VAZaNFeDANFEQR1->ExibeResumoCanhoto = true;
  // Beside the archived XML, where printing and e-mail look for it.
  VAZaNFeDANFEQR1->PathPDF = ResolverCaminho(QStringLiteral("\\db\\xml\\nfe"));
  MargensDanfe(*VAZaNFCeDANFECeRL1, 0, 2.0, 0.61, 0.61);
  VAZaNFCeDANFECeRL1->ImprimeNomeFantasia = true;
  MargensDanfe(*VAZaNFCeDANFECeRL2, 0, 2.0, 0.61, 0.61);
  MargensDanfe(*VAZaNFeDANFCeFortesA41, 0.8, 4.5, 4.5, 4.5);
  for (RelatorioDanfe* r : {static_cast<RelatorioDanfe*>(VAZaNFeDANFEQR1), static_cast<RelatorioDanfe*>(VAZaNFCeDANFECeRL1),
                            static_cast<RelatorioDanfe*>(VAZaNFCeDANFECeRL2),
                            static_cast<RelatorioDanfe*>(VAZaNFeDANFCeFortesA41)}) {
    r->NumCopias = 1;
    r->CasasDecimaisqCom = casasQuantidade;
    r->CasasDecimaisvUnCom = casasValor;
  }
}

int CasasDoFormato(const QString& formato) {
  const int ponto = formato.indexOf(u'.');
  if (ponto < 0) return 2;
  bool ok = false;
  const int casas = formato.mid(ponto + 1).trimmed().toInt(&ok);
  return ok && casas >= 0 && casas <= 10 ? casas : 2;
}
