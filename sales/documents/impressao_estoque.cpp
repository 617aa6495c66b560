#include "sales/documents/impressao_estoque.h"

#include <QScopeGuard>
#include <QTableWidget>
#include <QTimer>
#include <memory>

#include "business/grade_celulas.h"
#include "business/grade_tamanhos.h"
#include "foundation/ini/ini.h"
#include "reports/engine/rsof1.h"
#include "sales/documents/impressao_documento.h"

namespace {
constexpr int kColTamanhosEstoque = 30;
}  // namespace

void MontarGradeDocumentoEstoque(const QTableWidget* itens, QTableWidget* trabalho,
                                 const std::vector<Decimal>& valoresInteiros) {
  const bool porReferencia = TIni(QStringLiteral("\\ini\\config.ini"))
                                 .ReadString(QStringLiteral("Geral"), QStringLiteral("ImpPedSaiAgrPad"),
                                             QStringLiteral("0"))
                                 .trimmed() != QLatin1String("0");
  GerarGradeTamanhosValoresInteiros(itens, valoresInteiros, {}, trabalho, false, 3, porReferencia ? -1 : 16,
                                    kColTamanhosEstoque, 15, 6, 7, -1, 8, -1);
}

void ImprimirBandasDocumentoEstoque(tRelSof1& motor, const QTableWidget* g, const QTableWidget* totais) {
  for (int l = 0; l < g->rowCount(); ++l)
    motor.ImpArray({"codBar", "Mer", "Des", "Uni", "QuaVen", "ValVen", "ValTot", "PorCom", "ValCus", "ValTotCus",
                    "PesLiq", "PesBru", "CodPad", "Pad", "tamanhos"},
                   {Celula(g, l, 3), DividirDescricaoDoc(Celula(g, l, 4)).first, QString(), Celula(g, l, 5),
                    Celula(g, l, 6), Celula(g, l, 7), Celula(g, l, 8), QString(), QString(), QString(), QString(),
                    QString(), Celula(g, l, 16), Celula(g, l, 17), TamanhosLinhaDoc(g, l)},
                   motor.pNiv1);
  motor.ImpArray({}, {}, motor.pNiv2);
  motor.ImpArray({QStringLiteral("TOTQUA"), QStringLiteral("VALLIQ")}, {Celula(totais, 0, 6), Celula(totais, 0, 8)},
                 motor.pFinRel);
}

void ExecutarRelatorioEstoque(QTimer* relogio, const QString& arquivo, bool visualizar,
                              const std::function<void(tRelSof1&)>& imprimir) {
  const bool ativo = relogio->isActive();
  relogio->stop();
  const auto volta = qScopeGuard([&] {
    if (ativo) relogio->start();
  });
  auto motor = std::make_unique<tRelSof1>();
  tRelSof1* m = motor.get();
  m->Arquivo = arquivo;
  m->Carregar();
  m->Proc = [m, imprimir] { imprimir(*m); };
  if (visualizar) {
    m->Proc();
    m->ShowModal();
  } else {
    m->bImpClick();
  }
}
