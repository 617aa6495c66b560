#include "purchasing/reports/riteordcom.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include "business/grade_celulas.h"
#include "foundation/datas/datas.h"
#include "foundation/db/dataset.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/dicionario_leitura.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/objeto_pesquisa.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/validacao_datas.h"
#include "foundation/sessao/sessao.h"
#include "purchasing/reports/itens_por_tamanho.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "ui_riteordcom.h"

namespace {
constexpr int kLarguraRelIteOrdCom = 132;
// sg: reference 1, name 2, open quantity 3, unit value 5, total 6, colour
// 7, size 8; sgImp keeps those places and has its sizes from 15.
constexpr ColunasItensTamanho kColunasIteOrdCom{1, 2, 3, 5, 6, 8, 7, 15};

QString TextoFiltroIteOrdCom(const QLineEdit* e) { return e->text().trimmed(); }
}  // namespace

trelIteOrdCom::trelIteOrdCom(QWidget* dono) : TForm(dono) {
  qMer = CriarConsultaRelatorio(this, QStringLiteral("qMer"));
  Ui::trelIteOrdCom ui;
  ui.setupUi(this);
  eCodCat = ui.eCodCat, eCat = ui.eCat, eCodSecMer = ui.eCodSecMer, eSecMer = ui.eSecMer;
  eCodMer = ui.eCodMer, eMer = ui.eMer, eCodFor = ui.eCodFor, eFor = ui.eFor;
  MarcarCaixaDeReferencia(eCodMer);
  eDatIni = ui.eDatIni, eDatFin = ui.eDatFin, eCodColMer = ui.eCodColMer;
  rbReferencia = ui.rbReferencia, rbDescricao = ui.rbDescricao, bImp = ui.bImp;
  lHora = ui.lHora, lData = ui.lData, lDica = ui.lDica;
  eCodPro = new QLineEdit(this);
  eCodPro->setObjectName(QStringLiteral("eCodPro"));
  eCodPro->setVisible(false);
  sg = new QTableWidget(0, 9, this);
  sg->setObjectName(QStringLiteral("sg"));
  sg->setVisible(false);
  const QStringList titulos{{}, "codbar", "Mer", "Qua", "ValCus", "Val", "ValCom", "CodPad", "CodTam"};
  for (int c = 0; c < titulos.size(); ++c) DefinirTitulo(sg, c, titulos[c]);
  sgImp = new QTableWidget(this);
  sgImp->setObjectName(QStringLiteral("sgImp"));
  sgImp->setVisible(false);
  // Collections exist only where the dictionary gives products one.
  eCodColMer->setVisible(FiltroProdutoDeclarado(QStringLiteral("ColMer")));
  const auto nome = [this](QLineEdit* codigo, const char* tabela, const char* chave, QList<QLineEdit*> edits,
                           QStringList campos) {
    connect(codigo, &QLineEdit::textChanged, this, [codigo, tabela, chave, edits, campos] {
      PreencherPorCodigo(QString::fromLatin1(tabela), {QString::fromLatin1(chave)}, edits, campos,
                         {codigo->text().trimmed()});
    });
  };
  nome(eCodSecMer, "secmer", "cod", {eSecMer}, {QStringLiteral("SecMer")});
  nome(eCodMer, "mercador", "codbar", {eMer, eCodPro}, {QStringLiteral("Mer"), QStringLiteral("Cod")});
  nome(eCodFor, "forneced", "cod", {eFor}, {QStringLiteral("Fan")});
  nome(eCodCat, "categori", "cod", {eCat}, {QStringLiteral("Cat")});
  sql = QStringLiteral(
      "select\n"
      "  mercador.CodBar,\n"
      "  mercador.Mer,\n"
      "  IteOrdCom.quaped,\n"
      "  IteOrdCom.quaent,\n"
      "  IteOrdCom.Val,\n"
      "  mercador.codpad,\n"
      "  mercador.codtam\n"
      "from IteOrdCom\n"
      "left join OrdCom on OrdCom.cod  = IteOrdCom.codOrdCom\n"
      "left join Mercador on Mercador.cod = IteOrdCom.codmer\n"
      "left join Forneced on Forneced.cod = OrdCom.codfor\n"
      "/*w*/\n"
      "/*o*/");
  Timer1 = IniciarBarraItensPorTamanho(*this, lHora, lData, lDica);
  connect(bImp, &QPushButton::clicked, this, [this] { bImpClick(); });
  PrepararFormulario(*this);
  Timer1Timer();
  Timer1->start();
}

void trelIteOrdCom::Timer1Timer() { AtualizarBarraItensPorTamanho(*this, lHora, lData, lDica); }

// Every typed value goes in bound: codes as integer lists, the reference as
// text, the dates as dates.  A valid start with an invalid end is refused
// with the interval's message instead of reaching the query as typed.
bool trelIteOrdCom::Condicoes(QStringList& condicoes, QVariantMap& valores) {
  const auto lista = [&](const QLineEdit* codigo, const char* coluna, const char* nome) {
    if (TextoFiltroIteOrdCom(codigo).isEmpty()) return;
    condicoes << QStringLiteral("and %1 = any(:%2::int[])").arg(QLatin1String(coluna), QLatin1String(nome));
    valores.insert(QLatin1String(nome), VetorInteirosDigitados(codigo->text()));
  };
  lista(eCodCat, "OrdCom.codcat", "cat");
  lista(eCodSecMer, "mercador.codsecmer", "sec");
  if (!TextoFiltroIteOrdCom(eCodMer).isEmpty()) {
    condicoes << QStringLiteral("and mercador.codbar = :codbar");
    valores.insert(QStringLiteral("codbar"), TextoFiltroIteOrdCom(eCodMer));
  }
  lista(eCodFor, "OrdCom.codfor", "forn");
  if (ValidarData(eDatIni->text())) {
    if (!ValidarIntervaloDatas(eDatIni, eDatFin, true)) return false;
    condicoes << QStringLiteral("and OrdCom.dat >= :datini") << QStringLiteral("and OrdCom.dat <= :datfin");
    valores.insert(QStringLiteral("datini"), QDate::fromString(eDatIni->text(), QStringLiteral("dd/MM/yyyy")));
    valores.insert(QStringLiteral("datfin"), QDate::fromString(eDatFin->text(), QStringLiteral("dd/MM/yyyy")));
  }
  if (eCodColMer->isVisibleTo(this) && eCodColMer->IsValid()) {
    condicoes << QStringLiteral("and mercador.codcolmer = any(:col::int[])");
    valores.insert(QStringLiteral("col"), VetorInteirosDigitados(eCodColMer->Text()));
  }
  condicoes << QStringLiteral("and (IteOrdCom.quaped>IteOrdCom.quaent or IteOrdCom.QuaEnt is null)");
  return true;
}

void trelIteOrdCom::bImpClick() {
  QStringList condicoes;
  QVariantMap valores;
  if (!Condicoes(condicoes, valores)) return;
  const QString ordem = rbReferencia->isChecked() ? QStringLiteral("order by codbar,codpad")
                                                  : QStringLiteral("order by mer,codpad");
  AbrirConsultaRelatorio(qMer, MontarSqlRelatorio(sql, condicoes, ordem), valores);
  if (qMer->IsEmpty()) return;
  MontarItensPorTamanho(*qMer, *sg, *sgImp, kColunasIteOrdCom,
                        [](TDataSet& q) {
                          return q.FieldByName(QStringLiteral("quaped"))->AsCurrency() -
                                 q.FieldByName(QStringLiteral("quaent"))->AsCurrency();
                        },
                        rbReferencia->isChecked());
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\MovCai.ini"), [this] { ImprimeSof(); });
}

QStringList trelIteOrdCom::LinhasFiltros() const {
  QStringList linhas;
  const auto linha = [&](const QLineEdit* codigo, const QLineEdit* descricao, const char* rotulo) {
    if (!TextoFiltroIteOrdCom(codigo).isEmpty())
      linhas << QString::fromUtf8(rotulo) + TextoFiltroIteOrdCom(codigo) + QStringLiteral(" - ") + descricao->text();
  };
  linha(eCodCat, eCat, "Categoria..: ");
  linha(eCodSecMer, eSecMer, "Seção Merc.: ");
  linha(eCodMer, eMer, "Mercadoria.: ");
  linha(eCodFor, eFor, "Fornecedor.: ");
  if (ValidarData(eDatIni->text()))
    linhas << QStringLiteral("Data Compra: ") + eDatIni->text() + QStringLiteral(" - ") + eDatFin->text();
  if (eCodColMer->isVisibleTo(this) && !eCodColMer->Text().trimmed().isEmpty())
    linhas << eCodColMer->Caption() + u' ' + eCodColMer->Descricao();
  return linhas;
}

void trelIteOrdCom::Cabecalho() {
  CabecalhoItensPorTamanho(*relatorio_, windowTitle(), LinhasFiltros(), *sgImp, kColunasIteOrdCom, false);
}

void trelIteOrdCom::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, kLarguraRelIteOrdCom, qMer);
  Cabecalho();
  ImprimirItensPorTamanho(r, *sgImp, kColunasIteOrdCom, [this] { Cabecalho(); });
}
