#include "finance/treasury/relcc.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <memory>

#include "business/sql_meu.h"
#include "finance/treasury/extrato_conta.h"
#include "foundation/datas/datas.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/teclas_formulario.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"
#include "ui_relcc.h"

namespace {

constexpr int kLarguraRelCc = 133;
// The column titles of the page header, and of each further account's block,
// whose titles sit over the columns its rows print (instalment 57, document
// 62, observation 72).
const char* const kColunasPaginaRelCc = "Data  Mov Código  Pessoa                                Parc  Doc      Obs";
const char* const kColunasContaRelCc = "Data  Mov Codigo   Pessoa                               Parc Doc       Obs";

QString DataRelCc(const QLineEdit* e) { return e->text(); }

}  // namespace

TRelCc::TRelCc(QWidget* dono) : TForm(dono) {
  Ui::TRelCc ui;
  ui.setupUi(this);
  eCodCc = ui.eCodCc, eCc = ui.eCc, eCodBan = ui.eCodBan, eBan = ui.eBan, eCodCat = ui.eCodCat, eCat = ui.eCat;
  eDatIni = ui.eDatIni, eDatFin = ui.eDatFin;
  cbSalDia = ui.cbSalDia, cbPre = ui.cbPre, cbChe = ui.cbChe, button10 = ui.button10, pb = ui.pb;
  KeyPreview = true;
  connect(eCodCc, &QLineEdit::textChanged, this, [this] { MostrarConta(); });
  connect(button10, &QPushButton::clicked, this, [this] { button10Click(); });
  OnKeyDown = [this](TForm& f, int& tecla, Qt::KeyboardModifiers estado) {
    if (tecla == Qt::Key_Escape) {
      button10->show();
      pb->hide();
    }
    TratarTeclasFormulario(f, tecla, estado);
  };
  PrepararFormulario(*this);
}

// The account's number beside its code takes "não encontrado" for a code
// that does not exist: the box a user reads as he types.
void TRelCc::MostrarConta() {
  PreencherPorCodigo(QStringLiteral("cc"), {QStringLiteral("cod")}, {eCc, eCodBan, eBan, eCodCat, eCat},
                     {QStringLiteral("cc"), QStringLiteral("codban"), QStringLiteral("ban"), QStringLiteral("codcat"),
                      QStringLiteral("cat")},
                     {eCodCc->text().trimmed()});
}

void TRelCc::button10Click() {
  const QString codigo = eCodCc->text().trimmed();
  if (!codigo.isEmpty() &&
      !VerificarPermissao(QStringLiteral("Mov-%1").arg(codigo.toInt()), QStringLiteral("CadCc"),
                          QStringLiteral("Você não tem permissão para movimentar a conta ") + codigo))
    return;
  auto motor = std::make_unique<tRelSof1>();
  tRelSof1* anterior = RelSof1;
  RelSof1 = motor.get();
  struct Devolver {
    tRelSof1* anterior;
    ~Devolver() { RelSof1 = anterior; }
  } devolver{anterior};
  motor->Arquivo = PastaSistema + QStringLiteral("\\ini\\RelCc.ini");
  motor->Carregar();
  tRelSof1& r = *motor;
  motor->Proc = [this, &r] { Executar(r); };
  Executar(r);
  if (gVisRel) motor->ShowModal();
}

// With an empty field, every active account the user may move.
QList<int> TRelCc::Contas(bool& encontrada) {
  encontrada = true;
  const QString codigo = eCodCc->text().trimmed();
  QList<int> contas;
  if (!codigo.isEmpty()) {
    encontrada = ExecutarMeu(QStringLiteral("select 1 from cc where cod = $1"), {codigo.toInt()}).Linhas() > 0;
    if (encontrada) contas << codigo.toInt();
    return contas;
  }
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod from cc where coalesce(ativo, 1) = 1 order by cod"));
  for (int i = 0; i < r.Linhas(); ++i) {
    const int conta = InteiroEm(r, i, 0);
    if (DireitoDoUsuario(Pg.gCodUsuario, QStringLiteral("CadCc.Mov-%1").arg(conta)) == DireitoUsuario::Concedido)
      contas << conta;
  }
  return contas;
}

void TRelCc::CabecalhoConta(tRelSof1& r, int linha, const char* colunas) {
  r.ImprimeTexto(1, ++linha, QString(kLarguraRelCc, u'='));
  r.ImprimeTexto(1, ++linha, QStringLiteral("Conta Corrente: ") + eCodCc->text().trimmed() + u' ' + eCc->text() +
                                 QStringLiteral("   Banco: ") + eBan->text() + QStringLiteral("   Categoria: ") +
                                 eCat->text());
  r.ImprimeTexto(1, ++linha, QStringLiteral("Intervalo: ") + DataRelCc(eDatIni) + QStringLiteral(" a ") + DataRelCc(eDatFin));
  r.ImprimeTexto(1, ++linha, QString(kLarguraRelCc, u'='));
  r.ImprimeTexto(1, ++linha, QString::fromUtf8(colunas));
  r.ImprimeTexto(1, ++linha, QString(kLarguraRelCc, u'-'));
}

void TRelCc::CabecalhoPagina(tRelSof1& r) {
  CabecalhoConta(r, ImprimirCabecalhoTexto(r, windowTitle(), 112, 120), kColunasPaginaRelCc);
  fimCabecalho_ = r.texto.LinhaAtualTexto;
}

void TRelCc::Executar(tRelSof1& r) {
  OpcoesExtrato o;
  o.inicio = ConverterData(eDatIni->text());
  o.fim = ConverterData(eDatFin->text());
  o.saldoDiario = cbSalDia->isChecked();
  o.previsao = cbPre->isChecked();
  o.naoConciliados = cbChe->isChecked();
  o.centroCusto = OpcaoInstalacaoLigada(QStringLiteral("ExtratoCentroCusto"));
  const QString campo = eCodCc->text();
  // Always drawn for the preview: a run without it only computes the
  // balances and sends nothing to the layout's output.
  r.IniciaImpressaoDireta(8, 0);
  r.ImprimeCabecalho(true, {}, {QString()}, {QString()});
  r.texto.LinhaAtualTexto = 1;
  r.texto.PaginaTexto = 1;
  CabecalhoPagina(r);
  bool encontrada = true;
  const QList<int> contas = Contas(encontrada);
  if (!encontrada) {
    ExibirMensagem(QStringLiteral("Conta Corrente ") + campo.trimmed() + QStringLiteral(" não encontrada"),
                   QStringLiteral("Favor escolher uma Conta Corrente"), 4, 1);
    r.finalizar(false);
    return;
  }
  pb->setMaximum(qMax(1, int(o.inicio.daysTo(o.fim)) + 1));
  button10->hide();
  pb->show();
  Decimal total;
  for (const int conta : contas) {
    eCodCc->setText(QString::number(conta));
    // Something printed since the page header: the account gets its own block header.
    if (r.texto.LinhaAtualTexto > fimCabecalho_) CabecalhoConta(r, r.texto.LinhaAtualTexto, kColunasContaRelCc);
    pb->setValue(0);
    const ResultadoExtrato e = ImprimirExtratoConta(
        r, conta, o, [this, &r] { CabecalhoPagina(r); }, [this] { pb->setValue(pb->value() + 1); });
    total = total + e.final.sal;
    gSalBlo = e.final.salBlo;
  }
  if (campo.trimmed().isEmpty()) {
    r.ImprimeTexto(50, r.texto.LinhaAtualTexto + 1, QStringLiteral("                 --------------"));
    r.ImprimeTexto(48, r.texto.LinhaAtualTexto + 1, QStringLiteral("Saldo Atual Geral: ") + ValorExtrato(total, 14));
  }
  eCodCc->setText(campo);
  gSalConCor = total;
  pb->hide();
  r.finalizar(true);
  button10->show();
}
