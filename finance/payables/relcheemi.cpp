#include "finance/payables/relcheemi.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "finance/collection/relatorio_cheques.h"
#include "foundation/datas/datas.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/preparar_formulario.h"
#include "reports/engine/ordem_relatorio.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "ui_relcheemi.h"

namespace {
// The supplier of a cheque is the one of largest code among the payables it
// paid, its name taken from that same supplier.
const QStringList SqlRelCheEmi = {
    QStringLiteral("select max(Pagar.CodFor) as CodFor,"),
    QStringLiteral("       (array_agg(Forneced.Raz order by Pagar.CodFor desc nulls last))[1] as Raz,"),
    QStringLiteral("       Cc.CodBan, Cc.Age, Cc.Cc, ChEmi.Ch, ChEmi.CodCc, ChEmi.DatPre, ChEmi.Con, ChEmi.Nom, ChEmi.Vlr"),
    QStringLiteral("from ChEmi"),
    QStringLiteral("left join ChxPag on ChxPag.CodCc = ChEmi.CodCc and ChxPag.Ch = ChEmi.Ch"),
    QStringLiteral("left join ParPag on ParPag.Cod = ChxPag.CodParPag"),
    QStringLiteral("left join Pagar on Pagar.Cod = ParPag.CodPag"),
    QStringLiteral("left join Forneced on Forneced.Cod = Pagar.CodFor"),
    QStringLiteral("left join Cc on Cc.Cod = ChEmi.CodCc"),
    QStringLiteral("/*w*/"),
    QStringLiteral("group by Cc.CodBan, Cc.Age, Cc.Cc, ChEmi.Ch, ChEmi.CodCc, ChEmi.DatPre, ChEmi.Con, ChEmi.Nom, ChEmi.Vlr"),
    QStringLiteral("/*o*/"),
};

const QStringList OrdemRelCheEmi = {
    QStringLiteral("Cc.Cc|Conta"),          QStringLiteral("ChEmi.Ch|Cheque"),
    QStringLiteral("ChEmi.DatPre|Pré-Datado"), QStringLiteral("ChEmi.Con|Situação"),
    QStringLiteral("chEmi.Nom|Nominal"),    QStringLiteral("chEmi.Vlr|Valor"),
};

constexpr int LarguraRelCheEmi = 132;

// The words of the received-cheque reports, "Deposito" for a reconciled one.
QString SituacaoChequeEmitido(int con) { return con == 1 ? QStringLiteral("Deposito") : SituacaoCheque(con); }

QString DataRelCheEmi(const TField* f) { return f->AsDate().toString(QStringLiteral("dd/MM/yyyy")); }

// The period of a date-interval field as a bound condition.
void PeriodoRelCheEmi(CondicoesCheques& c, tEditFind* campo, const QString& coluna) {
  if (!campo->IsValid()) return;
  c.Condicao(QStringLiteral("and ") + coluna + QStringLiteral(" between ") +
             c.Valor(ConverterData(campo->DataInicials())) + QStringLiteral(" and ") +
             c.Valor(ConverterData(campo->DataFinals())));
}
}  // namespace

TRelCheEmi::TRelCheEmi(QWidget* dono) : TForm(dono), sql(SqlRelCheEmi) {
  q = CriarConsultaRelatorio(this, QStringLiteral("q"), sql);
  qHis = CriarConsultaRelatorio(this, QStringLiteral("qHis"), {QStringLiteral("select ParPag.NumPar, Pagar.DatEmi, Pagar.Doc, ParPag.DatVen, ParPag.VlrPag, ParPag.VlrDif,"),
               QStringLiteral("       ParPag.DatPag, Pagar.Obs"),
               QStringLiteral("from ChxPag join ParPag on ParPag.Cod = ChxPag.CodParPag"),
               QStringLiteral("left join Pagar on Pagar.Cod = ParPag.CodPag"),
               QStringLiteral("where ChxPag.Ch = :Ch and ChxPag.CodCc = :CodCc"),
               QStringLiteral("order by ParPag.DatVen")});
  Ui::TRelCheEmi ui;
  ui.setupUi(this);
  eCodCc = ui.eCodCc; eCodBan = ui.eCodBan; eCc = ui.eCc;
  eFor = ui.eFor; eEmi = ui.eEmi; ePre = ui.ePre;
  cbCarteira = ui.cbCarteira; cbCompensado = ui.cbCompensado; cbHis = ui.cbHis;
  lbOrd = ui.lbOrd; bSobe = ui.bSobe; bDesce = ui.bDesce; bConsultar = ui.bConsultar;
  eEmi->SetIntervalo(true);
  ePre->SetIntervalo(true);
  PrepararOrdemRelatorio(lbOrd, OrdemRelCheEmi, bSobe, bDesce);
  connect(eCodCc, &QLineEdit::textChanged, this, [this] {
    PreencherPorCodigo(QStringLiteral("cc"), {QStringLiteral("cod")}, {eCodBan, eCc},
                       {QStringLiteral("CodBan"), QStringLiteral("CC")}, {eCodCc->text().trimmed()});
  });
  connect(bConsultar, &QPushButton::clicked, this, [this] { ConsultarClick(); });
  OnClose = SalvarEstadoFormulario;
  PrepararFormulario(*this);
}

TRelCheEmi::~TRelCheEmi() = default;

void TRelCheEmi::MontarConsulta() {
  CondicoesCheques c;
  const QString conta = eCodCc->text().trimmed();
  if (!conta.isEmpty()) c.Condicao(QStringLiteral("and chEmi.codcc=") + c.Valor(conta) + QStringLiteral("::int"));
  if (eFor->IsValid()) c.Condicao(QStringLiteral("and Pagar.CodFor = any(") + c.ListaInteiros(eFor->Text()) + u')');
  PeriodoRelCheEmi(c, eEmi, QStringLiteral("ChEmi.DatEmi"));
  PeriodoRelCheEmi(c, ePre, QStringLiteral("ChEmi.DatPre"));
  QStringList situacoes;
  if (cbCarteira->isChecked()) situacoes << QStringLiteral("(chEmi.con=0 or chEmi.con is null)");
  if (cbCompensado->isChecked()) situacoes << QStringLiteral("chEmi.con=1");
  c.Grupo(situacoes);
  MontarConsultaCheques(*q, sql, c, lbOrd);
}

void TRelCheEmi::ConsultarClick() {
  MontarConsulta();
  q->Open();
  ImpressaoCheques impressao = ImpressaoSobreConsulta(*q);
  impressao.tamanhoFonte = 8;
  impressao.cabecalho = [this](tRelSof1& r) { Cabecalho(r); };
  impressao.linha = [this](tRelSof1& r) {
    Linha(r);
    q->Next();
  };
  impressao.fim = [this](tRelSof1& r) { Fim(r); };
  impressao.inicio = [this] { total_ = Decimal(); };
  ExecutarRelatorioCheques(*this, impressao);
}

void TRelCheEmi::Cabecalho(tRelSof1& r) {
  int linha = CabecalhoCheques(r, windowTitle(), 111, 126, LarguraRelCheEmi);
  if (eFor->IsValid()) r.ImprimeTexto(1, ++linha, QStringLiteral("Fornec.: ") + eFor->Descricao());
  if (eEmi->IsValid()) r.ImprimeTexto(1, ++linha, QStringLiteral("Recebto: ") + eEmi->Descricao());
  if (ePre->IsValid()) r.ImprimeTexto(1, ++linha, QStringLiteral("Pre-Dat: ") + ePre->Descricao());
  QString situacao = QStringLiteral("Situacao:");
  if (cbCarteira->isChecked()) situacao += QStringLiteral(" carteira");
  if (cbCompensado->isChecked()) situacao += QStringLiteral(" compensado");
  r.ImprimeTexto(1, ++linha, situacao);
  r.ImprimeTexto(1, ++linha, QString(LarguraRelCheEmi, u'='));
  ++linha;
  const std::pair<int, const char*> titulos[] = {{1, "Codigo"}, {8, "RazaoSocial"}, {40, "Banco"},
                                                 {47, "Agencia"}, {55, "Conta"}, {65, "Cheque"},
                                                 {71, "     Valor"}, {82, "Pre-Datado"}, {93, "Situacao"},
                                                 {102, "Favorecido"}};
  for (const auto& [coluna, titulo] : titulos) r.ImprimeTexto(coluna, linha, QString::fromUtf8(titulo));
  if (cbHis->isChecked()) {
    ++linha;
    const std::pair<int, const char*> historico[] = {{1, "Par"}, {5, "Emissão"}, {15, "Documento"},
                                                     {26, "Vencimento"}, {37, "Valor"}, {48, "Diferença"},
                                                     {59, "VlrPgto"}, {70, "Pagamento"}, {81, "Emitente"}};
    for (const auto& [coluna, titulo] : historico) r.ImprimeTexto(coluna, linha, QString::fromUtf8(titulo));
  }
  r.ImprimeTexto(1, ++linha, QString(LarguraRelCheEmi, u'-'));
  if (q->IsEmpty())
    r.ImprimeTexto(1, ++linha, QStringLiteral("Não existem informações que satisfaçam a filtragem informada."));
}

void TRelCheEmi::Linha(tRelSof1& r) {
  auto campo = [this](const char* nome) { return q->FieldByName(QString::fromLatin1(nome)); };
  const int linha = r.texto.LinhaAtualTexto + 1;
  r.ImprimeTexto(1, linha, QString::number(campo("CodFor")->AsInteger()).rightJustified(6));
  r.ImprimeTexto(8, linha, campo("Raz")->AsString().left(30));
  r.ImprimeTexto(40, linha, campo("CodBan")->AsString());
  r.ImprimeTexto(47, linha, campo("Age")->AsString());
  r.ImprimeTexto(55, linha, campo("Cc")->AsString().left(8));
  r.ImprimeTexto(65, linha, campo("Ch")->AsString().trimmed().rightJustified(6, u'0'));
  const Decimal valor = campo("Vlr")->AsCurrency();
  r.ImprimeTexto(71, linha, ValorFCheques(valor, 10));
  r.ImprimeTexto(82, linha, DataRelCheEmi(campo("DatPre")));
  r.ImprimeTexto(93, linha, SituacaoChequeEmitido(campo("Con")->AsInteger()));
  r.ImprimeTexto(102, linha, campo("Nom")->AsString());
  total_ += valor;
  if (cbHis->isChecked()) Historico(r);
}

void TRelCheEmi::Historico(tRelSof1& r) {
  qHis->Close();
  qHis->SetParam(QStringLiteral("Ch"), q->FieldByName(QStringLiteral("Ch"))->AsString());
  qHis->SetParam(QStringLiteral("CodCc"), q->FieldByName(QStringLiteral("CodCc"))->AsInteger());
  qHis->Open();
  auto campo = [this](const char* nome) { return qHis->FieldByName(QString::fromLatin1(nome)); };
  for (qHis->First(); !qHis->Eof(); qHis->Next()) {
    const int linha = r.texto.LinhaAtualTexto + 1;
    const Decimal pago = campo("VlrPag")->AsCurrency(), diferenca = campo("VlrDif")->AsCurrency();
    r.ImprimeTexto(1, linha, campo("NumPar")->AsString());
    r.ImprimeTexto(4, linha, DataRelCheEmi(campo("DatEmi")));
    r.ImprimeTexto(15, linha, campo("Doc")->AsString());
    r.ImprimeTexto(26, linha, DataRelCheEmi(campo("DatVen")));
    r.ImprimeTexto(37, linha, ValorNCheques(pago, 10));
    r.ImprimeTexto(48, linha, ValorNCheques(diferenca, 10));
    r.ImprimeTexto(59, linha, ValorNCheques(pago + diferenca, 10));
    r.ImprimeTexto(70, linha, DataRelCheEmi(campo("DatPag")));
    r.ImprimeTexto(81, linha, campo("Obs")->AsString());
  }
  r.texto.LinhaAtualTexto += 1;   // an empty line after the instalments
}

void TRelCheEmi::Fim(tRelSof1& r) {
  if (q->IsEmpty()) return;
  const int linha = r.texto.LinhaAtualTexto + 2;
  r.ImprimeTexto(1, linha, QStringLiteral("Total Geral:"));
  r.ImprimeTexto(71, linha, ValorFCheques(total_, 10));
}
