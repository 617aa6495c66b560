#include "inventory/movement/reldifbal.h"

#include <QComboBox>
#include <QHash>
#include <QPushButton>

#include "business/sql_meu.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/contador.h"
#include "foundation/ui/radiogroup.h"
#include "inventory/counts/balanco.h"
#include "inventory/movement/movimentacao.h"
#include "reports/engine/cabecalho_texto.h"
#include "ui_reldifbal.h"

namespace {

// The readings of a count per product.
QHash<int, Decimal> LidosNoBalancoDifBal(int codBal) {
  QHash<int, Decimal> lidos;
  if (!codBal) return lidos;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select codmer, sum(qua) from itebal where codbal = $1 and codmer is not null group by codmer"),
      {codBal});
  for (int l = 0; l < r.Linhas(); ++l) lidos.insert(InteiroEm(r, l, 0), DecimalEm(r, l, 1));
  return lidos;
}

}  // namespace

tRelDifBal::tRelDifBal(QWidget* dono) : TForm(dono) {
  Ui::tRelDifBal ui;
  ui.setupUi(this);
  cbBal = ui.cbBal, bCon = ui.bCon, rgVisVal = ui.rgVisVal;
  eCodTabPre = ui.eCodTabPre, eCodMar = ui.eCodMar, eCodSecMer = ui.eCodSecMer, eCodSubSecMer = ui.eCodSubSecMer;
  eCodMer = ui.eCodMer;
  rgVisVal->SetItems({QStringLiteral("Nenhum"), QStringLiteral("Venda"), QStringLiteral("Custo")});
  rgVisVal->SetColumns(3);
  rgVisVal->SetItemIndex(0);
  eCodMar->SetCampoSql(QStringLiteral("mercador.codmar"));
  eCodSecMer->SetCampoSql(QStringLiteral("mercador.codsecmer"));
  eCodSubSecMer->SetCampoSql(QStringLiteral("mercador.codsubsecmer"));
  eCodMer->SetCampoSql(QStringLiteral("mercador.codbar"));
  connect(bCon, &QPushButton::clicked, this, [this] { bConClick(); });
  PrepararFormulario(*this);
  ListarBalancos();
}

tRelDifBal::~tRelDifBal() = default;

// The counts that posted differences, in their order, drawn as their
// conclusion date (the start's while open).
void tRelDifBal::ListarBalancos() {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select b.cod, b.datcon, to_char(case when b.con = 1 then b.datcon else b.datini end, "
                     "'DD/MM/YYYY') from bal b where exists (select 1 from difest d where d.codbal = b.cod) "
                     "and (not $1::boolean or b.codcat = $2) order by b.cod"),
      {BalancoPorEmpresa(), CategoriaAtual});
  balancos_.clear();
  cbBal->clear();
  for (int l = 0; l < r.Linhas(); ++l) {
    balancos_.push_back({InteiroEm(r, l, 0), QDate::fromString(TextoEm(r, l, 1), Qt::ISODate), TextoEm(r, l, 2)});
    cbBal->addItem(balancos_.back().texto, balancos_.back().cod);
  }
  cbBal->setCurrentIndex(-1);
}

void tRelDifBal::bConClick() {
  const int escolhido = cbBal->currentIndex();
  if (escolhido < 0 || escolhido >= int(balancos_.size())) {
    cbBal->setFocus();
    return;
  }
  // The first count has none before it: nothing was read then, and the
  // movement counts from the first document.
  const Balanco* anterior = escolhido > 0 ? &balancos_[escolhido - 1] : nullptr;
  if (!LerLinhas(balancos_[escolhido], anterior)) return;
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\RelDifBal.ini"), [this] { ImprimeSof(); });
}

bool tRelDifBal::LerLinhas(const Balanco& escolhido, const Balanco* anterior) {
  QStringList condicoes;
  for (tEditFind* e : {eCodMar, eCodSecMer, eCodSubSecMer, eCodMer})
    if (!e->Text().trimmed().isEmpty() && e->IsValid()) condicoes << e->Where();
  const int visVal = rgVisVal->ItemIndex();
  const int tabela = !eCodTabPre->Text().trimmed().isEmpty() && eCodTabPre->IsValid()
                         ? eCodTabPre->Text().trimmed().toInt()
                         : TabelaPrecoPadrao;
  const QString valor =
      visVal == 2 ? QStringLiteral("mercador.valcus")
      : visVal == 1
          ? (tabela ? QStringLiteral("(select t.valven from itetabpr t where t.codtabpre = $4 and t.codmer = mercador.cod)")
                    : QStringLiteral("mercador.valven"))
          : QStringLiteral("null::numeric");
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select d.entsai, mercador.cod, mercador.codbar, mercador.mer, mercador.codpad, padmer.padmer, "
                     "mercador.codtam, %1, i.qua, i.estantbal, $4::integer from difest d "
                     "join itedifes i on i.coddifest = d.cod join mercador on mercador.cod = i.codmer "
                     "left join padmer on padmer.cod = mercador.codpad "
                     "where d.oribal = 1 and d.codbal = $1 and (not $2::boolean or d.codcat = $3) %2 "
                     "order by mercador.codbar, mercador.codpad, mercador.codtam, mercador.cod")
          .arg(valor, condicoes.join(u' ')),
      {escolhido.cod, BalancoPorEmpresa(), CategoriaAtual, tabela});
  // The items are counted on the progress panel while the movement is worked out.
  tContador progresso(this);
  progresso.setObjectName(QStringLiteral("pGerando"));
  progresso.SetCanCancel(false);
  progresso.SetCaption1(QStringLiteral("Gerando informações."));
  progresso.SetMaxValue(r.Linhas());
  progresso.show();
  progresso.raise();
  const QHash<int, Decimal> lidos = LidosNoBalancoDifBal(escolhido.cod);
  const QHash<int, Decimal> lidosAntes = LidosNoBalancoDifBal(anterior ? anterior->cod : 0);
  linhas.clear();
  FiltroMovimento movimento;
  movimento.produtos = std::vector<int>();
  for (int l = 0; l < r.Linhas(); ++l) {
    LinhaDifBal d;
    d.situacao = TextoEm(r, l, 0) == QLatin1String("E") ? QStringLiteral("Faltou") : QStringLiteral("Sobrou");
    d.codMer = InteiroEm(r, l, 1), d.codBar = TextoEm(r, l, 2), d.mer = TextoEm(r, l, 3);
    d.codPad = TextoEm(r, l, 4), d.cor = TextoEm(r, l, 5), d.codTam = TextoEm(r, l, 6);
    d.temValor = visVal > 0 && !r.Nulo(l, 7), d.valor = DecimalEm(r, l, 7);
    d.estAntBal = DecimalEm(r, l, 9);
    d.quaBal = lidos.value(d.codMer), d.quaBalAnt = lidosAntes.value(d.codMer);
    linhas.push_back(d);
    movimento.produtos->push_back(d.codMer);
    progresso.SetProgress(l + 1);
  }
  // The movement between the two counts, both conclusion days left out.
  datConAnterior_ = anterior ? anterior->datCon : QDate();
  movimento.inicial = datConAnterior_.isValid() ? datConAnterior_.addDays(1) : QDate(1900, 1, 1);
  movimento.final = escolhido.datCon.isValid() ? escolhido.datCon.addDays(-1) : movimento.inicial.addDays(-1);
  const ResultadoMovimentacao saldo = CalcularMovimentacao(movimento);
  for (LinhaDifBal& d : linhas) d.movimento = saldo.Saldo(d.codMer);
  return true;
}
