#include "finance/collection/relcherec.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "finance/collection/relatorio_cheques.h"
#include "foundation/datas/datas.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/validacao_datas.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/ordem_relatorio.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "ui_relcherec.h"

namespace {
// The customer of a cheque is the one of largest code among the
// receivables it paid, its name taken from that same customer.
const QStringList SqlRelCheRec = {
    QStringLiteral("select ChRec.CodBan, ChRec.Age, ChRec.NumCon, ChRec.Ch, ChRec.DatPre, ChRec.Con, ChRec.Emi,"),
    QStringLiteral("       ChRec.Vlr, ChRec.CodCc, ChRec.His, banco.Ban, banco.PorAdm,"),
    QStringLiteral("       max(receber.CodCli) as CodCli,"),
    QStringLiteral("       (array_agg(cliente.Raz order by receber.CodCli desc nulls last))[1] as Raz"),
    QStringLiteral("from ChRec"),
    QStringLiteral("left join ChxRec on ChxRec.CodChRec = ChRec.Cod"),
    QStringLiteral("left join ParRec on ParRec.Cod = ChxRec.CodParRec"),
    QStringLiteral("left join receber on receber.Cod = ParRec.CodRec"),
    QStringLiteral("left join cliente on cliente.Cod = receber.CodCli"),
    QStringLiteral("left join banco on banco.Cod = ChRec.CodBan"),
    QStringLiteral("/*w*/"),
    QStringLiteral("group by ChRec.Cod, ChRec.CodBan, ChRec.Age, ChRec.NumCon, ChRec.Ch, ChRec.DatPre, ChRec.Con,"),
    QStringLiteral("         ChRec.Emi, ChRec.Vlr, ChRec.CodCc, ChRec.His, banco.Ban, banco.PorAdm"),
    QStringLiteral("/*o*/"),
};

const QStringList OrdemRelCheRec = {
    QStringLiteral("ChRec.Ch|Cheque"), QStringLiteral("ChRec.DatPre|Pré-Datado"),
    QStringLiteral("ChRec.CodBan|Cod. Banco"), QStringLiteral("ChRec.Vlr|Valor")};

constexpr int LarguraRelCheRec = 132;

bool VazioRelCheRec(const QLineEdit* e) {
  QString t = e->text();
  return t.remove(u'/').trimmed().isEmpty();
}

QString ValorCampoRelCheRec(const Consulta* q, const char* nome) {
  return q->FieldByName(QString::fromLatin1(nome))->AsString();
}
}  // namespace

QString MarcaChequesDevolvidos(double dias) {
  if (dias < 365.25) return QStringLiteral("*");
  if (dias < 730.5) return QStringLiteral("**");
  if (dias < 1095.75) return QStringLiteral("***");
  return QStringLiteral("#");
}

Decimal TaxaAdministracaoCheque(const Decimal& valor, double percentual) {
  return (valor * Decimal::DeDouble(percentual) / Decimal(100)).Arredondar(4);
}

TRelCheRec::TRelCheRec(QWidget* dono) : TForm(dono), sql(SqlRelCheRec) {
  q = CriarConsultaRelatorio(this, QStringLiteral("q"), sql);
  qDev = CriarConsultaRelatorio(this, QStringLiteral("qDev"), {QStringLiteral("select receber.CodCli, max(ChRec.DatPre) as DatPre from ChDevRec"),
               QStringLiteral("join ChRec on ChRec.Cod = ChDevRec.CodChRec"),
               QStringLiteral("join ParRec on ParRec.Cod = ChDevRec.CodParRec"),
               QStringLiteral("join receber on receber.Cod = ParRec.CodRec"),
               QStringLiteral("join cliente on cliente.Cod = receber.CodCli"),
               QStringLiteral("group by receber.CodCli")});
  Ui::TRelCheRec ui;
  ui.setupUi(this);
  eDatIniRec = ui.eDatIniRec; eDatFinRec = ui.eDatFinRec; eDatIniPre = ui.eDatIniPre; eDatFinPre = ui.eDatFinPre;
  eCodCli = ui.eCodCli; eCli = ui.eCli; eCodCat = ui.eCodCat; eCat = ui.eCat;
  eCodBan = ui.eCodBan; eBan = ui.eBan; eCodCc = ui.eCodCc; eCc = ui.eCc;
  cbCar = ui.cbCar; cbDep = ui.cbDep; cbPag = ui.cbPag; cbDev = ui.cbDev; cbDevDef = ui.cbDevDef;
  rbCheque = ui.rbCheque; rbCartao = ui.rbCartao; rbAmbos = ui.rbAmbos;
  lbOrd = ui.lbOrd; bSobe = ui.bSobe; bDesce = ui.bDesce; bConsultar = ui.bConsultar;
  PrepararOrdemRelatorio(lbOrd, OrdemRelCheRec, bSobe, bDesce);
  auto nome = [this](QLineEdit* codigo, QLineEdit* descricao, const char* tabela, const char* campo) {
    connect(codigo, &QLineEdit::textChanged, this, [codigo, descricao, tabela, campo] {
      PreencherPorCodigo(QString::fromLatin1(tabela), {QStringLiteral("cod")}, {descricao},
                         {QString::fromLatin1(campo)}, {codigo->text().trimmed()});
    });
  };
  nome(eCodCli, eCli, "cliente", "Fan");
  nome(eCodCat, eCat, "categori", "Cat");
  nome(eCodBan, eBan, "banco", "Ban");
  nome(eCodCc, eCc, "cc", "CC");
  connect(bConsultar, &QPushButton::clicked, this, [this] { ConsultarClick(); });
  OnClose = SalvarEstadoFormulario;
  PrepararFormulario(*this);
}

TRelCheRec::~TRelCheRec() = default;

// Two empty boxes: no period and no message.
bool TRelCheRec::Periodo(QLineEdit* inicio, QLineEdit* fim) const {
  if (VazioRelCheRec(inicio) && VazioRelCheRec(fim)) return false;
  return ValidarIntervaloDatas(inicio, fim, true);
}

bool TRelCheRec::MontarConsulta() {
  const bool imobiliario = RegCli.Cadastro[EmpresaAtual].Imobiliario();
  const QString categorias = eCodCat->text().trimmed();
  const QString permitidas = imobiliario ? ListarCategoriasPermitidas(Pg.gCodUsuario) : QString();
  if (imobiliario && !VerificarCategoriaPermitida(categorias, permitidas, false)) return false;
  CondicoesCheques c;
  if (!eCodCli->text().trimmed().isEmpty())
    c.Condicao(QStringLiteral("and receber.codcli=") + c.Valor(eCodCli->text().trimmed()) + QStringLiteral("::int"));
  if (imobiliario) {
    const QString lista = TemCodigosCheques(categorias) ? categorias : permitidas;
    if (TemCodigosCheques(lista)) {
      const QString p = c.ListaInteiros(lista);
      c.Condicao(QStringLiteral("AND ((receber.codcat = any(") + p + QStringLiteral(")) or (chRec.codcat = any(") + p +
                 QStringLiteral(")))"));
    }
  } else if (TemCodigosCheques(categorias)) {
    c.Condicao(QStringLiteral("and receber.codcat = any(") + c.ListaInteiros(categorias) + u')');
  }
  if (rbCartao->isChecked()) c.Condicao(QStringLiteral("and ChRec.codBan>=900 and chRec.codBan<=998"));
  if (rbCheque->isChecked()) c.Condicao(QStringLiteral("and ChRec.codBan<900"));
  if (TemCodigosCheques(eCodBan->text()))
    c.Condicao(QStringLiteral("and chRec.codban = any(") + c.ListaInteiros(eCodBan->text()) + u')');
  c.Condicao(QStringLiteral("and chRec.codban<1000"));
  if (!eCodCc->text().trimmed().isEmpty())
    c.Condicao(QStringLiteral("and chRec.CodCc=") + c.Valor(eCodCc->text().trimmed()) + QStringLiteral("::int"));
  periodoRec_ = Periodo(eDatIniRec, eDatFinRec);
  if (periodoRec_)
    c.Condicao(QStringLiteral("and ParRec.DatPag>=") + c.Valor(ConverterData(eDatIniRec->text())) +
               QStringLiteral(" and ParRec.DatPag<=") + c.Valor(ConverterData(eDatFinRec->text())));
  periodoPre_ = Periodo(eDatIniPre, eDatFinPre);
  if (periodoPre_)
    c.Condicao(QStringLiteral("and chRec.DatPre>=") + c.Valor(ConverterData(eDatIniPre->text())) +
               QStringLiteral(" and ChRec.DatPre<=") + c.Valor(ConverterData(eDatFinPre->text())));
  QStringList situacoes;
  const std::pair<QCheckBox*, int> caixas[] = {{cbCar, 0}, {cbDep, 1}, {cbPag, 2}, {cbDev, -1}, {cbDevDef, -2}};
  for (const auto& [caixa, valor] : caixas)
    if (caixa->isChecked()) situacoes << QStringLiteral("chRec.con=%1").arg(valor);
  c.Grupo(situacoes);
  MontarConsultaCheques(*q, sql, c, lbOrd);
  return true;
}

// The returned cheques of every customer, read once per search.
void TRelCheRec::LerDevolvidos() {
  devolvidos_.clear();
  qDev->Close();
  qDev->Open();
  for (qDev->First(); !qDev->Eof(); qDev->Next())
    devolvidos_.insert(qDev->FieldByName(QStringLiteral("CodCli"))->AsInteger(),
                       qDev->FieldByName(QStringLiteral("DatPre"))->AsDate());
}

void TRelCheRec::ConsultarClick() {
  if (!MontarConsulta()) return;
  q->Open();
  if (q->IsEmpty() && ExibirMensagem(QStringLiteral("Nenhuma informação para esta filtragem"),
                                     QStringLiteral("Imprimir mesmo assim"), 2, 2) != 1)
    return;
  LerDevolvidos();
  ImpressaoCheques impressao = ImpressaoSobreConsulta(*q);
  impressao.tamanhoFonte = 8;
  impressao.cabecalho = [this](tRelSof1& r) { Cabecalho(r); };
  impressao.linha = [this](tRelSof1& r) {
    Linha(r);
    q->Next();
  };
  impressao.fim = [this](tRelSof1& r) { Fim(r); };
  impressao.inicio = [this] { totalValor_ = totalTaxa_ = Decimal(); };
  ExecutarRelatorioCheques(*this, impressao);
}

void TRelCheRec::Cabecalho(tRelSof1& r) {
  int linha = CabecalhoCheques(r, windowTitle(), 111, 126, LarguraRelCheRec);
  auto filtro = [&](const QString& rotulo, QLineEdit* codigo, QLineEdit* nome) {
    if (!codigo->text().trimmed().isEmpty())
      r.ImprimeTexto(1, ++linha, rotulo + codigo->text().trimmed() + QStringLiteral("  ") + nome->text());
  };
  filtro(QStringLiteral("Cliente..: "), eCodCli, eCli);
  filtro(QStringLiteral("Categoria: "), eCodCat, eCat);
  filtro(QStringLiteral("Banco....: "), eCodBan, eBan);
  if (ValidarData(eDatIniRec->text()))
    r.ImprimeTexto(1, ++linha, QStringLiteral("Recebto..: ") + eDatIniRec->text() + QStringLiteral("  ") + eDatFinRec->text());
  if (ValidarData(eDatIniPre->text()))
    r.ImprimeTexto(1, ++linha, QStringLiteral("Pre-Dat..: ") + eDatIniPre->text() + QStringLiteral("  ") + eDatFinPre->text());
  QString situacao = QStringLiteral("Situacao.:");
  const std::pair<QCheckBox*, const char*> palavras[] = {
      {cbCar, "carteira"}, {cbDep, "depositado"}, {cbPag, "pagamento"}, {cbDev, "devolvido"}, {cbDevDef, "devolv.Definitivo"}};
  for (const auto& [caixa, palavra] : palavras)
    if (caixa->isChecked()) situacao += u' ' + QString::fromLatin1(palavra);
  r.ImprimeTexto(1, ++linha, situacao);
  r.ImprimeTexto(1, ++linha, QStringLiteral("Ch/Cartão: ") +
                                 (rbCheque->isChecked() ? QStringLiteral("Cheque")
                                  : rbCartao->isChecked() ? QStringLiteral("Cartão")
                                                          : QStringLiteral("Ambos")));
  r.ImprimeTexto(1, ++linha, QString(LarguraRelCheRec + 1, u'='));
  r.ImprimeTexto(1, ++linha, QStringLiteral("Dev: Se o cliente tem cheques devolvidos no prazo de:  * Um Ano   ** Dois Anos   "
                                            "*** Três Anos   # Mais que Três Anos"));
  r.ImprimeTexto(1, ++linha, QString(LarguraRelCheRec + 1, u'-'));
  ++linha;
  const std::pair<int, const char*> titulos[] = {
      {1, "Codigo"}, {8, "RazaoSocial"}, {32, "Ban"},         {36, "Ag"},         {41, "Conta"},
      {56, "Cheque"}, {63, "    Valor"}, {74, "VlrAdm"},     {81, "VlrLiquid"},  {91, "Pre-Datado"},
      {102, "Situacao"}, {111, "Emitente"}, {130, "Dev"}};
  for (const auto& [coluna, titulo] : titulos) r.ImprimeTexto(coluna, linha, QString::fromUtf8(titulo));
  r.ImprimeTexto(1, ++linha, QString(LarguraRelCheRec, u'-'));
}

void TRelCheRec::Linha(tRelSof1& r) {
  const int linha = r.texto.LinhaAtualTexto + 1;
  const TField* cliente = q->FieldByName(QStringLiteral("CodCli"));
  const int codigo = cliente->AsInteger();
  r.ImprimeTexto(1, linha, QString::number(codigo).rightJustified(6));
  const QString razao = ValorCampoRelCheRec(q, "Raz").trimmed();
  r.ImprimeTexto(8, linha, (razao.isEmpty() ? ValorCampoRelCheRec(q, "His").trimmed() : razao).left(23));
  const int banco = q->FieldByName(QStringLiteral("CodBan"))->AsInteger();
  r.ImprimeTexto(32, linha, QString::number(banco));
  if (banco >= 990 && banco <= 998) {
    r.ImprimeTexto(36, linha, ValorCampoRelCheRec(q, "Ban").trimmed());
  } else {
    r.ImprimeTexto(36, linha, ValorCampoRelCheRec(q, "Age").trimmed());
    r.ImprimeTexto(41, linha, ValorCampoRelCheRec(q, "NumCon").trimmed());
  }
  r.ImprimeTexto(56, linha, ValorCampoRelCheRec(q, "Ch").trimmed().rightJustified(6, u'0'));
  const Decimal valor = q->FieldByName(QStringLiteral("Vlr"))->AsCurrency();
  const Decimal taxa = TaxaAdministracaoCheque(valor, q->FieldByName(QStringLiteral("PorAdm"))->AsFloat());
  r.ImprimeTexto(63, linha, ValorNCheques(valor, 9));
  r.ImprimeTexto(74, linha, ValorNCheques(taxa, 6));
  r.ImprimeTexto(81, linha, ValorNCheques(valor - taxa, 9));
  const TField* preDatado = q->FieldByName(QStringLiteral("DatPre"));
  if (!preDatado->IsNull()) r.ImprimeTexto(91, linha, preDatado->AsDate().toString(QStringLiteral("dd/MM/yyyy")));
  r.ImprimeTexto(102, linha, SituacaoCheque(q->FieldByName(QStringLiteral("Con"))->AsInteger()));
  r.ImprimeTexto(111, linha, ValorCampoRelCheRec(q, "Emi").trimmed().left(18));
  if (!cliente->IsNull() && devolvidos_.contains(codigo))
    r.ImprimeTexto(130, linha, MarcaChequesDevolvidos(devolvidos_.value(codigo).daysTo(Relogio::Hoje())));
  totalValor_ += valor;
  totalTaxa_ += taxa;
}

void TRelCheRec::Fim(tRelSof1& r) {
  const int linha = r.texto.LinhaAtualTexto + 2;
  r.ImprimeTexto(1, linha, QStringLiteral("Total Geral:"));
  r.ImprimeTexto(62, linha, ValorNCheques(totalValor_, 10));
  r.ImprimeTexto(74, linha, ValorNCheques(totalTaxa_, 6));
  r.ImprimeTexto(81, linha, ValorNCheques(totalValor_ - totalTaxa_, 9));
}
