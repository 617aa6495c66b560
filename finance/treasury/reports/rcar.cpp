#include "finance/treasury/reports/rcar.h"

#include <QFrame>
#include <QPushButton>

#include "finance/treasury/fluxo/fluxo_caixa.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/previsao_cheques.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/order.h"
#include "foundation/ui/radiogroup.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "ui_rcar.h"

namespace {
constexpr int kLarguraCar = 132;
// The modality letters of the brands, in the order of the choice.
const char kLetrasModalidadeCartao[] = {'C', 'D', 'V'};
}  // namespace

TRelCar::TRelCar(QWidget* dono) : TForm(dono) {
  q = CriarConsultaRelatorio(this);
  Ui::TRelCar ui;
  ui.setupUi(this);
  pFil = ui.pFil, eBan = ui.eBan, eDatEmi = ui.eDatEmi, eDatRep = ui.eDatRep, rgModalidade = ui.rgModalidade;
  lbOrd = ui.lbOrd, bConsultar = ui.bConsultar;
  eBan->SetCampoSql(QStringLiteral("chrec.codban"));
  eDatEmi->SetCampoSql(QStringLiteral("chrec.datemi"));
  eDatRep->SetCampoSql(QStringLiteral("chrec.datpre"));
  rgModalidade->SetColumns(3);
  rgModalidade->SetItems({QStringLiteral("Crédito"), QStringLiteral("Débito"), QStringLiteral("Vencimento")});
  rgModalidade->SetItemIndex(0);
  sql = QStringLiteral(
      "select chrec.ch, chrec.vlr, chrec.datemi, chrec.datpre, banco.ban, banco.poradm, banco.credeb\n"
      "from chrec\n"
      "left join banco on chrec.codban = banco.cod\n"
      "/*w*/\n/*o*/");
  connect(bConsultar, &QPushButton::clicked, this, [this] { ConsultarClick(); });
  PrepararFormulario(*this);
}

// The filter fields in their panel's order that hold a valid filter.
QList<tEditFind*> TRelCar::FiltrosValidos() const {
  QList<tEditFind*> validos;
  for (tEditFind* f : {eBan, eDatEmi, eDatRep})
    if (f->IsValid()) validos << f;
  return validos;
}

void TRelCar::ConsultarClick() {
  AtualizarPrevisaoCheques();
  QStringList condicoes;
  for (tEditFind* f : FiltrosValidos()) condicoes << f->Where();
  const int modalidade = qBound(0, rgModalidade->ItemIndex(), 2);
  condicoes << QStringLiteral("and banco.credeb = '%1'").arg(QLatin1Char(kLetrasModalidadeCartao[modalidade]))
            << QStringLiteral("and chrec.codban between 900 and 998") << QStringLiteral("and chrec.con = 0");
  AbrirConsultaRelatorio(q, MontarSqlRelatorio(sql, condicoes, lbOrd->OrdemSql()));
  niveis_.clear();
  for (int i = 0; i < lbOrd->count(); ++i)
    if (lbOrd->Checked(i)) niveis_ << NivelCartao{lbOrd->Itens().at(i).section(u'|', 0, 0).section(u'.', -1).toLower(), {}};
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\RelCar.ini"), [this] { ImprimeSof(); });
}

void TRelCar::Cabecalho() {
  QStringList filtros;
  for (tEditFind* f : {eBan, eDatEmi, eDatRep})
    if (!f->Descricao().isEmpty()) filtros << f->Caption() + u' ' + f->Descricao();
  filtros << QStringLiteral("Modalidade: ") + rgModalidade->Items().value(rgModalidade->ItemIndex());
  ImprimirCabecalhoRelatorio(*relatorio_, windowTitle(), kLarguraCar, filtros,
                             {{1, QStringLiteral("Autorização")},
                              {15, QStringLiteral("Bandeira")},
                              {35, QStringLiteral("Vlr Bruto")},
                              {50, QStringLiteral("Taxa Adm.")},
                              {77, QStringLiteral("Valor Líquido")}});
}

// The first level whose value changes, and every level inside it, opens a
// new group: each heads it two lines below, underlined.
void TRelCar::CabecalhosGrupo() {
  tRelSof1& r = *relatorio_;
  bool mudou = false;
  for (int n = 0; n < niveis_.size(); ++n) {
    const QString valor = q->FieldByName(niveis_[n].campo)->AsString().trimmed();
    mudou = mudou || valor != niveis_[n].valor;
    if (!mudou) continue;
    niveis_[n].valor = valor;
    int linha = r.texto.LinhaAtualTexto + 2;
    r.ImprimeTexto(5 * n + 1, linha, valor);
    r.ImprimeTexto(5 * n + 1, ++linha, QString(valor.size(), u'-'));
    r.ImprimeTexto(1, ++linha, QString());
  }
}

// Where the next receipt changes a level's value (or none is left), that
// group and every group inside it end, the innermost first.
void TRelCar::RodapesGrupo() {
  tRelSof1& r = *relatorio_;
  int primeiro = 0;
  while (!q->Eof() && primeiro < niveis_.size() &&
         q->FieldByName(niveis_[primeiro].campo)->AsString().trimmed() == niveis_[primeiro].valor)
    ++primeiro;
  for (int n = niveis_.size() - 1; n >= primeiro; --n) {
    int linha = r.texto.LinhaAtualTexto + 2;
    r.ImprimeTexto(1, linha, QStringLiteral("Sub-Total : ") + niveis_[n].valor);
    r.ImprimeTexto(1, ++linha, QString());
  }
}

void TRelCar::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, kLarguraCar, q);
  Cabecalho();
  for (NivelCartao& n : niveis_) n.valor.clear();
  Decimal totalBruto, totalLiquido;
  for (q->First(); !q->Eof();) {
    CabecalhosGrupo();
    const Decimal bruto = q->FieldByName(QStringLiteral("vlr"))->AsCurrency();
    const Decimal liquido = LiquidoCartao(bruto, q->FieldByName(QStringLiteral("poradm"))->AsCurrency());
    const int linha = r.texto.LinhaAtualTexto + 1;
    r.ImprimeTexto(1, linha, q->FieldByName(QStringLiteral("ch"))->AsString().trimmed());
    r.ImprimeTexto(15, linha, q->FieldByName(QStringLiteral("ban"))->AsString().trimmed());
    r.ImprimeTexto(35, linha, FormatarValorRelatorio(bruto, 12));
    r.ImprimeTexto(50, linha, q->FieldByName(QStringLiteral("poradm"))->AsString());
    r.ImprimeTexto(77, linha, FormatarValorRelatorio(liquido, 12));
    totalBruto += bruto;
    totalLiquido += liquido;
    q->Next();
    if (r.texto.EjetarPagina && !q->Eof() && !r.SeCabe(5)) {
      r.EjectTexto();
      Cabecalho();
    }
    RodapesGrupo();
  }
  const int linha = r.texto.LinhaAtualTexto + 2;
  r.ImprimeTexto(1, linha, QStringLiteral("Total Geral:"));
  r.ImprimeTexto(35, linha, FormatarValorRelatorio(totalBruto, 12));
  r.ImprimeTexto(77, linha, FormatarValorRelatorio(totalLiquido, 12));
  r.finalizar(true);
}
