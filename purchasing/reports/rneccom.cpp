#include "purchasing/reports/rneccom.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVariantMap>
#include <optional>

#include "foundation/db/dataset.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/dicionario_leitura.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/order.h"
#include "foundation/ui/radiogroup.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"
#include "ui_rneccom.h"

namespace {
constexpr int kLarguraNecCom = 132;

QString QtdNecCom(const Decimal& v) { return FormatarValorItem(QStringLiteral("%12.4f"), v); }

bool TemTextoNecCom(const tEditFind* e) { return !e->Text().trimmed().isEmpty(); }

}  // namespace

struct TRelNecCom::Linha {
  int codmer = 0;
  QString codbar, desfor, mer, codtam, codpad, padmer, colmer, subsecmer;
  SaldoNecessidade saldo;
};

void TRelNecCom::Totais::Somar(const SaldoNecessidade& s) {
  estoque += s.estoque;
  ordem += s.ordem;
  reserva += s.reserva;
  saldo += s.Saldo();
}

TRelNecCom::TRelNecCom(QWidget* dono) : TForm(dono) {
  q = CriarConsultaRelatorio(this);
  qOrdCom = CriarConsultaRelatorio(this, QStringLiteral("qOrdCom"));
  qResMer = CriarConsultaRelatorio(this, QStringLiteral("qResMer"));
  qOrdComDet = CriarConsultaRelatorio(this, QStringLiteral("qOrdComDet"));
  qResMerDet = CriarConsultaRelatorio(this, QStringLiteral("qResMerDet"));
  qPedEntDet = CriarConsultaRelatorio(this, QStringLiteral("qPedEntDet"));
  Ui::TRelNecCom ui;
  ui.setupUi(this);
  eCodSecMer = ui.eCodSecMer, eCodColMer = ui.eCodColMer, eCodMer = ui.eCodMer, rgEst = ui.rgEst, rgTip = ui.rgTip;
  cbExiFot = ui.cbExiFot, cbExiCom = ui.cbExiCom, lbOrd = ui.lbOrd, bImp = ui.bImp;
  rgEst->SetItems({QStringLiteral("Suficiente"), QStringLiteral("Insuficiente"), QStringLiteral("Ambos")});
  rgEst->SetItemIndex(0);
  rgTip->SetItems({QStringLiteral("Detalhado"), QStringLiteral("Resumido")});
  rgTip->SetItemIndex(0);
  // The shipped schema has no collections: the field, its order item and
  // its join exist only where the dictionary declares the product's one.
  colecao_ = FiltroProdutoDeclarado(QStringLiteral("ColMer"));
  QStringList ordem{QStringLiteral("mercador.codbar|Referência"), QStringLiteral("mercador.mer|Produto")};
  if (colecao_) ordem << QStringLiteral("ColMer.ColMer|Coleção");
  ordem << QStringLiteral("SubSecMer.SubSecMer|Sub-Secao") << QStringLiteral("mercador.mer|Produto");
  lbOrd->SetItens(ordem);
  sql = QStringLiteral(
            "select mercador.cod as codmer, mercador.codbar, mercador.desfor, mercador.mer, mercador.codtam,\n"
            "  mercador.codpad, padmer.padmer, iteest.estest, %1, subsecmer.subsecmer\n"
            "from mercador\n"
            "left join padmer on padmer.cod = mercador.codpad\n"
            "left join iteest on iteest.codmer = mercador.cod\n"
            "%2"
            "left join subsecmer on subsecmer.cod = mercador.codsubsecmer\n"
            "/*w*/\n"
            "/*o*/")
            .arg(colecao_ ? QStringLiteral("colmer.colmer") : QStringLiteral("cast(null as varchar) as colmer"),
                 colecao_ ? QStringLiteral("left join colmer on colmer.cod = mercador.codcolmer\n") : QString());
  for (int i = 0; i < 2; ++i)
    connect(rgTip->Botao(i), &QRadioButton::toggled, this, [this] { cbExiCom->setVisible(Detalhado()); });
  connect(bImp, &QPushButton::clicked, this, [this] { bImpClick(); });
  PrepararFormulario(*this);
  eCodColMer->setVisible(colecao_);
  cbExiCom->setVisible(Detalhado());
}

EstoqueNecessidade TRelNecCom::Estoque() const {
  switch (rgEst->ItemIndex()) {
    case 1:
      return EstoqueNecessidade::Insuficiente;
    case 2:
      return EstoqueNecessidade::Ambos;
    default:
      return EstoqueNecessidade::Suficiente;
  }
}

bool TRelNecCom::Detalhado() const { return rgTip->ItemIndex() != 1; }

void TRelNecCom::bImpClick() {
  QStringList condicoes;
  QVariantMap valores;
  const auto lista = [&](const tEditFind* campo, const char* coluna, const char* nome) {
    if (!TemTextoNecCom(campo)) return;
    condicoes << QStringLiteral("and %1 = any(:%2::int[])").arg(QLatin1String(coluna), QLatin1String(nome));
    valores.insert(QLatin1String(nome), VetorInteirosDigitados(campo->Text()));
  };
  lista(eCodSecMer, "mercador.codsecmer", "sec");
  if (colecao_) lista(eCodColMer, "mercador.codcolmer", "col");
  if (TemTextoNecCom(eCodMer)) {
    std::vector<std::optional<QString>> referencias;
    for (const QString& r : eCodMer->Text().split(u',', Qt::SkipEmptyParts)) referencias.emplace_back(r.trimmed());
    condicoes << QStringLiteral("and mercador.codbar = any(:codbar::text[])");
    valores.insert(QStringLiteral("codbar"), VetorTextosPg(referencias));
  }
  condicoes << QStringLiteral("and iteest.codest = 1") << QStringLiteral("and (mercador.ativo = 1 or mercador.ativo is null)");
  AbrirConsultaRelatorio(q, MontarSqlRelatorio(sql, condicoes, lbOrd->OrdemSql()), valores);
  LerAbertos();
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\RelNecCom.ini"), [this] { ImprimeSof(); });
}

// The open orders and reservations of every product, each read once; the
// reservations only with the production module, whose tables hold them.
void TRelNecCom::LerAbertos() {
  const bool producao = RegCli.Cadastro[EmpresaAtual].Producao;
  const bool encerramento =
      producao && LeituraDicionario().TemCampo(QStringLiteral("IteResMer"), QStringLiteral("ResEnc"));
  AbrirConsultaRelatorio(qOrdCom, SqlOrdensAbertasNecessidade());
  ordens_ = AbertosPorProduto(*qOrdCom);
  reservas_.clear();
  ordensDet_.clear();
  reservasDet_.clear();
  if (producao) {
    AbrirConsultaRelatorio(qResMer, SqlReservasAbertasNecessidade(encerramento));
    reservas_ = AbertosPorProduto(*qResMer);
  }
  if (!Detalhado()) return;
  AbrirConsultaRelatorio(qOrdComDet, SqlOrdensDetalheNecessidade());
  ordensDet_ = DetalhesPorProduto(*qOrdComDet);
  if (producao) {
    AbrirConsultaRelatorio(qResMerDet, SqlReservasDetalheNecessidade(encerramento));
    reservasDet_ = DetalhesPorProduto(*qResMerDet);
  }
}

void TRelNecCom::Cabecalho() {
  QStringList filtros;
  for (tEditFind* e : {eCodSecMer, eCodColMer, eCodMer})
    if (e->isVisibleTo(this) && TemTextoNecCom(e)) filtros << e->Caption() + QLatin1Char(' ') + e->Descricao();
  filtros << QStringLiteral("Estoque: ") + rgEst->Items().value(rgEst->ItemIndex());
  ImprimirCabecalhoRelatorio(*relatorio_, windowTitle(), kLarguraNecCom, filtros,
                             {{1, QStringLiteral("Referência")},
                              {15, QStringLiteral("Descr.Fornec.")},
                              {35, QStringLiteral("Produto")},
                              {70, QStringLiteral("Cor")},
                              {77, QStringLiteral("Tam")},
                              {kColEstNecCom, QStringLiteral("     Estoque")},
                              {kColOrdNecCom, QStringLiteral("   OrdCompra")},
                              {kColResNecCom, QStringLiteral("     Reserva")},
                              {kColSalNecCom, QStringLiteral("       Saldo")}});
}

std::vector<TRelNecCom::Linha> TRelNecCom::LerLinhas() {
  std::vector<Linha> linhas;
  const auto texto = [this](const char* campo) { return q->FieldByName(QLatin1String(campo))->AsString().trimmed(); };
  for (q->First(); !q->Eof(); q->Next()) {
    Linha l;
    l.codmer = q->FieldByName(QStringLiteral("codmer"))->AsInteger();
    l.codbar = texto("codbar"), l.desfor = texto("desfor"), l.mer = texto("mer"), l.codtam = texto("codtam");
    l.codpad = texto("codpad"), l.padmer = texto("padmer"), l.colmer = texto("colmer"), l.subsecmer = texto("subsecmer");
    l.saldo.estoque = q->FieldByName(QStringLiteral("estest"))->AsCurrency();
    l.saldo.ordem = ordens_.value(l.codmer);
    l.saldo.reserva = reservas_.value(l.codmer);
    linhas.push_back(l);
  }
  return linhas;
}

void TRelNecCom::QuebrarSeNaoCabe(int linhas) {
  if (relatorio_->SeCabe(linhas)) return;
  relatorio_->EjectTexto();
  Cabecalho();
}

void TRelNecCom::ImprimirTotais(int linha, const QString& titulo, const Totais& t) {
  tRelSof1& r = *relatorio_;
  if (!titulo.isEmpty()) r.ImprimeTexto(1, linha, titulo);
  r.ImprimeTexto(kColEstNecCom, linha, QtdNecCom(t.estoque));
  r.ImprimeTexto(kColOrdNecCom, linha, QtdNecCom(t.ordem));
  r.ImprimeTexto(kColResNecCom, linha, QtdNecCom(t.reserva));
  r.ImprimeTexto(kColSalNecCom, linha, QtdNecCom(t.saldo));
}
