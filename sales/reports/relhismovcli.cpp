#include "sales/reports/relhismovcli.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/datas/datas.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "reports/engine/relatorio_padrao.h"
#include "sales/reports/frame/quadro_relatorio.h"
#include "sales/reports/relhismovcli_impressao.h"
#include "ui_relhismovcli.h"

TRelHisMovCli::TRelHisMovCli(QWidget* dono) : TForm(dono) {
  q = CriarConsultaRelatorio(this, QStringLiteral("q"));
  Ui::TRelHisMovCli ui;
  ui.setupUi(this);
  eDat = ui.eDat, eCodCli = ui.eCodCli, lPlaVei = ui.lPlaVei, ePlaVei = ui.ePlaVei;
  cbExiPar = ui.cbExiPar, cbExiIte = ui.cbExiIte, BitBtn1 = ui.BitBtn1;
  // The plate is a field an installation adds to its sales.
  if (LerValorIni(QStringLiteral("\\ini\\tabelas.ini"), QStringLiteral("PedSai.campos"), QStringLiteral("PlaVei"),
                  QString())
          .trimmed()
          .isEmpty()) {
    lPlaVei->hide();
    ePlaVei->hide();
    ePlaVei->clear();
  }
  sql = QStringLiteral(
      "select *\n"
      "from PedSai\n"
      "\n"
      "/*w*/\n"
      "\n"
      "/*o*/");
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  PrepararFormulario(*this);
}

// The customer's contact line for the page header; empty for an unknown one.
void TRelHisMovCli::LerContato(int cliente) {
  Consulta c;
  c.SetConnection(Conexao);
  c.SQL << QStringLiteral("select Con, Fon, Email from Cliente where Cod = :cod");
  c.SetParam(QStringLiteral("cod"), cliente);
  c.Open();
  if (c.Eof()) return;
  vConCli = c.FieldByName(QStringLiteral("Con"))->AsString() + QStringLiteral(" -Fone: ") +
            c.FieldByName(QStringLiteral("Fon"))->AsString() + QStringLiteral(" -E-Mail: ") +
            c.FieldByName(QStringLiteral("Email"))->AsString();
}

void TRelHisMovCli::BitBtn1Click() {
  const bool comPlaca = !ePlaVei->isHidden();
  const QString cliente = eCodCli->Text().trimmed();
  const QString placa = comPlaca ? ePlaVei->text().trimmed() : QString();
  if (cliente.isEmpty() && placa.isEmpty()) {
    ExibirMensagem(QStringLiteral("Erro ao consultar"),
                   QStringLiteral("É necessário informar um cliente") +
                       (comPlaca ? QStringLiteral(" ou uma placa") : QString()),
                   1, 1);
    eCodCli->SetFocus();
    return;
  }
  CondicoesRelatorio c;
  if (!eDat->Descricao().trimmed().isEmpty() && eDat->IsValid())
    c.Periodo(QStringLiteral("PedSai.Dat"), ConverterData(eDat->DataInicials()), ConverterData(eDat->DataFinals()));
  vConCli.clear();
  if (!cliente.isEmpty()) {
    bool ok = false;
    const int codigo = cliente.toInt(&ok);
    // A code that is no customer finds no sale.
    c.Condicao(ok ? QStringLiteral("and PedSai.CodCli=") + c.Valor(codigo) : QStringLiteral("and false"));
    if (ok) LerContato(codigo);
  }
  if (!placa.isEmpty()) c.Condicao(QStringLiteral("and Upper(PedSai.PlaVei) = ") + c.Valor(placa.toUpper()));
  AbrirConsultaQuadro(q, sql, c, QStringLiteral("order by Dat desc, Cod desc"));
  ExecutarImpressaoQuadro(*this, relatorio_, [this] { ImprimeSof(); });
}

void TRelHisMovCli::ImprimeSof() {
  ImpressaoHistoricoCliente impressao(*relatorio_, *q);
  impressao.titulo = windowTitle();
  impressao.intervalo = eDat->Descricao();
  impressao.cliente = eCodCli->Descricao();
  impressao.contato = vConCli;
  impressao.parcelas = cbExiPar->isChecked();
  impressao.itens = cbExiIte->isChecked();
  impressao.Imprimir();
}
