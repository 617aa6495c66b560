// The labels' print procedure: one level-1 band per volume of each ticked
// row, with the row's values by the names the label layouts use.
#include <QStringList>

#include "fiscal/listings/reticar.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "reports/engine/rsof1.h"

namespace {
const QStringList kNomesEtiquetaCarga = {
    QStringLiteral("Referencia"),     QStringLiteral("Cliente"),       QStringLiteral("Documento"),
    QStringLiteral("Sequencia"),      QStringLiteral("EnderecoCliente"), QStringLiteral("BairroCliente"),
    QStringLiteral("CidadeCliente"),  QStringLiteral("UfCliente"),     QStringLiteral("CepCliente"),
    QStringLiteral("FoneCliente"),    QStringLiteral("Controle"),      QStringLiteral("Transportadora"),
    QStringLiteral("Peso"),           QStringLiteral("NotaFiscal"),    QStringLiteral("CodMer"),
    QStringLiteral("Mercador"),       QStringLiteral("Qua"),           QStringLiteral("Cor"),
    QStringLiteral("Des")};

QString TresDigitosEtiqueta(int n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }
}  // namespace

void tRelEtiCar::ImprimeEtiCar() {
  tRelSof1& r = *relatorio_;
  r.Proc = [this] { ImprimeEtiCar(); };
  Tabela mercador;
  mercador.SetTableName(QStringLiteral("mercador"));
  mercador.SetIndexFieldNames(QStringLiteral("cod"));
  mercador.Open();
  r.ImprimeCabecalho(true, {q.get(), &mercador}, {}, {});
  TabelaMemoria& t = *cdsPed;
  t.DisableControls();
  const auto campo = [&t](const char* nome) { return t.FieldByName(QLatin1String(nome))->AsString(); };
  for (t.First(); !t.Eof(); t.Next()) {
    const int volumes = t.FieldByName(QStringLiteral("QuaEti"))->AsInteger();
    if (!t.FieldByName(QStringLiteral("sel"))->AsBoolean() || volumes <= 0) continue;
    if (!t.FieldByName(QStringLiteral("CodMer"))->IsNull())
      mercador.Locate(QStringLiteral("cod"), t.FieldByName(QStringLiteral("CodMer"))->AsInteger());
    for (int i = 1; i <= volumes; ++i)
      r.ImpArray(kNomesEtiquetaCarga,
                 {campo("Referencia"), campo("Cliente").left(caracteresCliente_), campo("Cod"),
                  TresDigitosEtiqueta(i) + u'/' + TresDigitosEtiqueta(volumes), campo("Endereco"), campo("Bairro"),
                  campo("Cidade"), campo("UF"), campo("CEP"), campo("Fone"), campo("Controle"), campo("Tra"),
                  campo("Pes"), campo("notfis"), campo("CodMer"), campo("Mer"), campo("Qua"), campo("Cor"),
                  campo("Des")},
                 r.pNiv1);
  }
  t.First();
  t.EnableControls();
  mercador.Close();
  r.finalizar(true);
}
