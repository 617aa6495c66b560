// The agenda report.
#include "shell/relage.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <memory>

#include "foundation/datas/datas.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/separadores.h"
#include "foundation/ui/listas.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"
#include "ui_relage.h"

namespace {
const QStringList SqlAgenda = {
    QStringLiteral("select "),
    QStringLiteral("agenda.codcli"),
    QStringLiteral(",cliente.fan"),
    QStringLiteral(",mercador.codbar"),
    QStringLiteral(",mercador.mer"),
    QStringLiteral(",iteage.dat"),
    QStringLiteral(",iteage.hor"),
    QStringLiteral(",iteage.ses"),
    QStringLiteral(",agenda.valtot"),
    QStringLiteral(",agenda.numses"),
    QStringLiteral(",iteage.pre"),
    QStringLiteral("from iteage "),
    QStringLiteral("left join agenda on agenda.cod=iteage.codage"),
    QStringLiteral("left join mercador on mercador.cod=agenda.codmer"),
    QStringLiteral("left join cliente on cliente.cod=agenda.codcli"),
    QString(),
    QStringLiteral("/*w*/"),
    QStringLiteral("/*o*/"),
};

const QStringList OrdensOutroRelatorio = {
    QStringLiteral("Cc.Cc|Conta"),          QStringLiteral("ChEmi.Ch|Cheque"),
    QStringLiteral("ChEmi.DatPre|Pré-Datado"), QStringLiteral("ChEmi.Con|Situação"),
    QStringLiteral("chEmi.Nom|Nominal"),    QStringLiteral("chEmi.Vlr|Valor"),
};

constexpr int LarguraRelAge = 132;

// "%10.2f" of a value kept with four decimals: halves away from zero.
QString ValorRelAge(const Decimal& v) {
  return v.Formatar(2, false).replace(QLatin1Char(','), SeparadorDecimalAtual()).rightJustified(10);
}
}  // namespace

TRelAge::TRelAge(QWidget* dono) : TForm(dono), sql(SqlAgenda) {
  KeyPreview = true;
  q = new Consulta(this);
  q->setObjectName(QStringLiteral("q"));
  q->setTag(1);
  q->SQL = sql;
  Ui::TRelAge ui;
  ui.setupUi(this);
  eDatIni = ui.eDatIni;
  eDatFin = ui.eDatFin;
  eCodCat = ui.eCodCat;
  eCat = ui.eCat;
  bPesquisar = ui.bPesquisar;
  lbOrd = ui.lbOrd;
  bSobe = ui.bSobe;
  bDesce = ui.bDesce;
  for (const QString& o : OrdensOutroRelatorio) {
    auto* item = new QListWidgetItem(o.section(QLatin1Char('|'), 1), lbOrd);
    item->setData(Qt::UserRole, o);
  }

  connect(eCodCat, &QLineEdit::textChanged, this, [this] {
    BuscarDescricaoCodigo(QStringLiteral("Categori"), QStringLiteral("Cod"), eCodCat, QStringLiteral("Cat"));
  });
  connect(bPesquisar, &QPushButton::clicked, this, [this] { PesquisarClick(); });
  connect(bSobe, &QPushButton::clicked, this, [this] { MoverItemLista(lbOrd, 1); });
  connect(bDesce, &QPushButton::clicked, this, [this] { MoverItemLista(lbOrd, 2); });
  PrepararFormulario(*this);
}

TRelAge::~TRelAge() = default;

void TRelAge::MontarConsulta() {
  q->Close();
  q->SQL = sql;
  QStringList condicoes;
  if (!eCodCat->text().trimmed().isEmpty())
    condicoes << QStringLiteral("and agenda.CodTabPre=") + Conexao->EscaparLiteral(eCodCat->text().trimmed());
  if (ValidarData(eDatIni->text()))
    // An invalid end date raises here: the query stays closed, no report.
    condicoes << QStringLiteral("and iteage.Dat>=") + FormatarDataSql(eDatIni->text(), 1) +
                     QStringLiteral(" and iteage.Dat<=") + FormatarDataSql(eDatFin->text(), 1);
  if (!condicoes.isEmpty()) {
    condicoes[0].remove(0, 3);
    condicoes.prepend(QStringLiteral("where"));
  }
  const qsizetype w = q->SQL.indexOf(QStringLiteral("/*w*/"));
  q->SQL.removeAt(w);
  for (qsizetype i = 0; i < condicoes.size(); ++i) q->SQL.insert(w + i, condicoes[i]);
  q->SQL.removeAll(QStringLiteral("/*o*/"));
}

void TRelAge::PesquisarClick() {
  MontarConsulta();
  q->Open();
  auto motor = std::make_unique<tRelSof1>();
  RelSof1 = motor.get();
  motor->Arquivo = PastaSistema + QStringLiteral("\\ini\\") + objectName() + QStringLiteral(".ini");
  motor->Proc = [this] { Imprimir(); };
  motor->Carregar();
  Imprimir();
  motor->ShowModal();
}

void TRelAge::Cabecalho(tRelSof1& r) {
  int linha = ImprimirCabecalhoTexto(r, windowTitle(), 111, 126);
  r.ImprimeTexto(1, ++linha, QString(LarguraRelAge, u'-'));
  if (ValidarData(eDatIni->text()))
    r.ImprimeTexto(1, ++linha, QStringLiteral("Data Consulta: ") + eDatIni->text() + QStringLiteral("  ") + eDatFin->text());
  if (!eCodCat->text().trimmed().isEmpty())
    r.ImprimeTexto(1, ++linha, QStringLiteral("Categoria: ") + eCodCat->text() + QStringLiteral("  ") + eCat->text());
  r.ImprimeTexto(1, ++linha, QString(LarguraRelAge, u'='));
  ++linha;
  r.ImprimeTexto(1, linha, QStringLiteral("Cliente"));
  r.ImprimeTexto(40, linha, QStringLiteral("Data"));
  r.ImprimeTexto(51, linha, QStringLiteral("Hora"));
  r.ImprimeTexto(57, linha, QStringLiteral("Serviço"));
  r.ImprimeTexto(113, linha, QStringLiteral("Seção"));
  r.ImprimeTexto(119, linha, QStringLiteral("Pres"));
  r.ImprimeTexto(123, linha, QStringLiteral("     Valor"));
  r.ImprimeTexto(1, ++linha, QString(LarguraRelAge, u'-'));
}

void TRelAge::ImprimirLinha(tRelSof1& r, Decimal& total) {
  auto campo = [this](const char* nome) { return q->FieldByName(QString::fromLatin1(nome)); };
  const int linha = r.texto.LinhaAtualTexto + 1;
  r.ImprimeTexto(1, linha, QString::number(campo("codcli")->AsInteger()).rightJustified(6));
  r.ImprimeTexto(r.texto.ColunaSeguinteTexto + 1, linha, campo("fan")->AsString().left(30));
  r.ImprimeTexto(40, linha, campo("dat")->AsDate().toString(QStringLiteral("dd/MM/yyyy")));
  r.ImprimeTexto(51, linha, campo("hor")->AsString().left(5));
  r.ImprimeTexto(57, linha, (campo("codbar")->AsString() + QStringLiteral("  ") + campo("mer")->AsString()).left(55));
  r.ImprimeTexto(113, linha, campo("ses")->AsString() + u'/' + campo("numses")->AsString());
  const int presenca = campo("pre")->AsInteger();
  if (presenca == 1 || presenca == 2) r.ImprimeTexto(119, linha, presenca == 1 ? QStringLiteral("Sim") : QStringLiteral("Não"));
  const int sessoes = campo("numses")->AsInteger();
  if (sessoes > 0) {
    const Decimal porSessao = campo("valtot")->AsCurrency() / Decimal(sessoes);
    r.ImprimeTexto(123, linha, ValorRelAge(porSessao));
    total += porSessao;
  }
}

void TRelAge::Imprimir() {
  tRelSof1& r = *RelSof1;
  r.IniciaImpressaoDireta(8, 0);
  r.ImprimeCabecalho(true, {q}, {QString()}, {QString()});
  r.texto.LinhaAtualTexto = 1;
  r.texto.PaginaTexto = 1;
  Cabecalho(r);
  Decimal total;
  q->First();
  while (!q->Eof()) {
    ImprimirLinha(r, total);
    q->Next();
    if (r.texto.EjetarPagina && !q->Eof()) {
      r.EjectTexto();
      Cabecalho(r);
    }
  }
  const int linha = r.texto.LinhaAtualTexto + 2;
  r.ImprimeTexto(1, linha, QStringLiteral("Total Geral:"));
  r.ImprimeTexto(123, linha, ValorRelAge(total));
  r.finalizar(true);
}
