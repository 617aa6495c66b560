// "Relatórios" > "Imprimir Parcela" of the register: the payable's
// instalments through the report engine's bands and the layout
// \ini\ImpParPag.ini (the older \ini\cadpagar_.ini takes that name when it
// is the only one): per instalment the band pNiv1 with its number out of
// the count ("2/3") and the gross total, and, while the allocation shows,
// the band pNiv2 once per allocation row.  "Todas" and "Atual" go to the
// layout's output; "Configurar" prints every instalment in the preview.
#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <memory>

#include "business/sql_meu.h"
#include "finance/payables/cadpag.h"
#include "foundation/db/dataset.h"
#include "foundation/ini/caminho.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/menu.h"
#include "reports/engine/rsof1.h"

namespace {
// The layout's current name; the older one is moved to it when it is missing.
QString LayoutParcelaCadPag() {
  const QString atual = QStringLiteral("\\ini\\ImpParPag.ini");
  const QString caminho = ResolverCaminho(atual);
  const QString antigo = ResolverCaminho(QStringLiteral("\\ini\\cadpagar_.ini"));
  if (!QFile::exists(caminho) && QFile::exists(antigo)) QFile::rename(antigo, caminho);
  return PastaSistema + atual;
}
}  // namespace

void TCadPag::MontarImpressaoParcela() {
  auto* relatorios = findChild<QMenu*>(QStringLiteral("relatorios"));
  QMenu* parcela = relatorios->addMenu(QStringLiteral("Imprimir &Parcela"));
  parcela->setObjectName(QStringLiteral("ImprimirParcela1"));
  const struct {
    const char* nome;
    const char* texto;
    QKeySequence atalho;
    int tag;
  } itens[] = {{"Todas1", "&Todas", QKeySequence(Qt::CTRL | Qt::Key_P), 1},
               {"Atual1", "&Atual", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), 2},
               {"Configurar1", "&Configurar", QKeySequence(), 3}};
  for (const auto& i : itens) {
    auto* item = new QAction(QString::fromUtf8(i.texto), parcela);
    item->setObjectName(QLatin1String(i.nome));
    if (!i.atalho.isEmpty()) item->setShortcut(i.atalho);
    parcela->addAction(item);
    const int tag = i.tag;
    AoClicar(item, [this, tag] { ImprimirParcela(tag); });
  }
}

void TCadPag::ImprimirParcela(int tag) {
  PostarPendentes();
  if (CodigoConta() <= 0 || !tParPag->Active() || tParPag->IsEmpty()) return;
  const bool todas = tag != 2;
  auto motor = std::make_unique<tRelSof1>();
  struct Soltar {
    tRelSof1*& atual;
    ~Soltar() { atual = nullptr; }
  } soltar{RelSof1};
  RelSof1 = motor.get();
  motor->Arquivo = LayoutParcelaCadPag();
  motor->Carregar();
  motor->Proc = [this, todas] { ImprimirParcelasBandas(todas); };
  motor->ciVisualizar = tag == 3;
  ImprimirParcelasBandas(todas);
  if (tag == 3) motor->ShowModal();
}

void TCadPag::ImprimirParcelasBandas(bool todas) {
  if (!RelSof1) return;
  tRelSof1& r = *RelSof1;
  const int conta = CodigoConta();
  Consulta parcelas;
  parcelas.SQL = {QStringLiteral("select * from parpag where codpag = :conta") +
                  (todas ? QString() : QStringLiteral(" and cod = :parcela")) + QStringLiteral(" order by cod")};
  parcelas.SetParam(QStringLiteral("conta"), conta);
  if (!todas) parcelas.SetParam(QStringLiteral("parcela"), CodigoParcela());
  parcelas.Open();
  Consulta fornecedor;
  fornecedor.SQL = {QStringLiteral("select cod, fan, cgc from forneced where cod = :cod")};
  fornecedor.SetParam(QStringLiteral("cod"), p->FieldByName(QStringLiteral("CodFor"))->AsInteger());
  fornecedor.Open();
  Consulta rateio;
  rateio.SQL = {QStringLiteral("select m.val, m.codcencus, pc.codseq, pc.placon from movplaco m "
                               "left join placon pc on pc.cod = m.codplacon where m.codmov = :conta and m.tipmov = 2 "
                               "order by m.cod")};
  rateio.SetParam(QStringLiteral("conta"), conta);
  rateio.Open();
  const int quantas =
      InteiroEm(ExecutarMeu(QStringLiteral("select count(*) from parpag where codpag = $1"), {conta}), 0, 0);
  const bool comRateio = gPlaCon->isVisibleTo(this);
  r.ImprimeCabecalho(r.ciVisualizar, {p, &fornecedor, &parcelas, &rateio}, {}, {});
  for (parcelas.First(); !parcelas.Eof(); parcelas.Next()) {
    const QString numero = parcelas.FieldByName(QStringLiteral("NumPar"))->AsString().trimmed() + QStringLiteral("/") +
                           QString::number(quantas);
    r.ImpArray({QStringLiteral("NumPar_TotPar"), QStringLiteral("SomTot")}, {numero, eBru->text()}, r.pNiv1);
    if (comRateio && r.pNiv2)
      for (rateio.First(); !rateio.Eof(); rateio.Next()) r.ImpArray({}, {}, r.pNiv2);
    if (r.texto.LinhaAtualTexto > 60) r.EjectTexto();
  }
  r.finalizar(true);
}
