#include "sales/reports/relclimesbas.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "foundation/db/dataset.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/ordem_relatorio.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "sales/reports/frame/quadro_relatorio.h"
#include "ui_relclimesbas.h"

namespace {
constexpr int kLarguraRelCliMesBas = 132;

// The month typed, or 0 when it is not a whole month number.
int MesBaseDigitado(const QString& texto) {
  bool ok = false;
  const int mes = texto.trimmed().toInt(&ok);
  return ok && mes >= 1 && mes <= 12 ? mes : 0;
}
}  // namespace

TRelCliMesBas::TRelCliMesBas(QWidget* dono) : TForm(dono) {
  q = CriarConsultaRelatorio(this, QStringLiteral("q"));
  Ui::TRelCliMesBas ui;
  ui.setupUi(this);
  eMesBas = ui.eMesBas, lbOrd = ui.lbOrd, SpeedButton4 = ui.SpeedButton4, SpeedButton5 = ui.SpeedButton5;
  BitBtn1 = ui.BitBtn1;
  // The base month is a field an installation adds to its customers;
  // without it the report cannot run: it says what is missing and does not
  // open.
  if (LerValorIni(QStringLiteral("\\ini\\tabelas.ini"), QStringLiteral("cliente.campos"), QStringLiteral("MesBas"),
                  QString())
          .trimmed()
          .isEmpty()) {
    ExibirMensagem(QStringLiteral("Cadastro Incompleto"),
                   QStringLiteral("Para usar esse relatório é necessário ter o campo MesBas do tipo smallint no "
                                  "cadastro do cliente. Solicite ao suporte a criação de campo."),
                   4, 1);
    setProperty("AberturaRecusada", true);   // the dispatcher frees it unshown
  }
  PrepararOrdemRelatorio(lbOrd, {QStringLiteral("Raz|Nome"), QStringLiteral("CodCli|Código")}, SpeedButton4,
                         SpeedButton5);
  sql = QStringLiteral(
      "select distinct cliente.cod codcli, cliente.raz, cliente.mesbas\n"
      "from cliente\n"
      "/*w*/\n"
      "/*o*/");
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  PrepararFormulario(*this);
}

void TRelCliMesBas::BitBtn1Click() {
  const int mes = MesBaseDigitado(eMesBas->text());
  if (mes == 0) {
    ExibirMensagem(QStringLiteral("Não pode consultar"), QStringLiteral("Informe o mês base (1 a 12)."), 1, 1);
    return;
  }
  CondicoesRelatorio condicoes;
  condicoes.Condicao(QStringLiteral("and (cliente.ativo=1 or cliente.ativo is null)"));
  condicoes.Condicao(QStringLiteral("and cliente.MesBas=") + condicoes.Valor(mes));
  AbrirConsultaQuadro(q, sql, condicoes, ClausulaOrdemRelatorio(lbOrd).join(u'\n'));
  ExecutarImpressaoQuadro(*this, relatorio_, [this] { ImprimeSof(); });
}

void TRelCliMesBas::Cabecalho() {
  ImprimirCabecalhoQuadro(*relatorio_, windowTitle(), kLarguraRelCliMesBas,
                          {QStringLiteral("Mês Base: ") + eMesBas->text()},
                          {{1, QStringLiteral("Codigo")}, {8, QStringLiteral("RazaoSocial")}});
}

void TRelCliMesBas::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, 0, q);
  Cabecalho();
  ImprimirLinhasRelatorio(
      r, *q,
      [this, &r] {
        const int linha = r.texto.LinhaAtualTexto + 1;
        r.ImprimeTexto(1, linha, QString::asprintf("%6d", q->FieldByName(QStringLiteral("codcli"))->AsInteger()));
        r.ImprimeTexto(8, linha, q->FieldByName(QStringLiteral("raz"))->AsString().left(30));
      },
      [this] { Cabecalho(); });
  r.finalizar(true);
}
