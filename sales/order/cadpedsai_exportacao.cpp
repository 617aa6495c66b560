// The sales order form: a sale imported from the server installation
// ("Importar venda TS") and a sale sent by FTP ("Exportar para NF", its
// data as the invoice-request answer; "Exportar Impressão", its printout).
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "business/requisicao_nota.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/paineis.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/envio_ftp_venda.h"
#include "sales/order/faturamento_venda.h"
#include "sales/order/importacao_venda.h"

void tcadPedSai::CriarComandosExportacao() {
  pFat2 = new QWidget(this);
  pFat2->setObjectName(QStringLiteral("pFat2"));
  pFat2->hide();
  auto* campos = new QFormLayout(pFat2);
  Edit9 = new QLineEdit(pFat2);
  Edit9->setObjectName(QStringLiteral("Edit9"));
  campos->addRow(QStringLiteral("Código:"), Edit9);
  if (Variante().ImportacaoComTipoMovimento) {
    auto* tipo = new QComboBox(pFat2);
    tipo->setObjectName(QStringLiteral("cbTipMovImp"));
    tipo->setEnabled(false);
    campos->addRow(QStringLiteral("Tipo Mov.:"), tipo);
  }
  auto* confirmar = new QPushButton(QStringLiteral("&Confirmar"), pFat2);
  auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), pFat2);
  campos->addRow(confirmar, cancelar);
  connect(confirmar, &QPushButton::clicked, this, [confirmar] { if (TForm* f = FormularioDe(confirmar)) f->SetModalResult(mrOk); });
  connect(cancelar, &QPushButton::clicked, this, [cancelar] { if (TForm* f = FormularioDe(cancelar)) f->SetModalResult(mrCancel); });
  Importarvenda1 = findChild<QAction*>(QStringLiteral("Importarvenda1"));
  ExportarFTP1 = findChild<QAction*>(QStringLiteral("ExportarFTP1"));
  ImprimeFTP1 = findChild<QAction*>(QStringLiteral("ImprimeFTP1"));
  if (Importarvenda1) AoClicar(Importarvenda1, [this] { Importarvenda1Click(); });
  if (ExportarFTP1) AoClicar(ExportarFTP1, [this] { ExportarFTP1Click(); });
  if (ImprimeFTP1) AoClicar(ImprimeFTP1, [this] { ImprimeFTP1Click(); });
}

void tcadPedSai::Importarvenda1Click() {
  if (!VerificarPermissao(QStringLiteral("ImpVenTerSer"), Variante().Area,
                          QStringLiteral("Não pode importar. Certifique-se de que está no sistema correto.")))
    return;
  if (p->State() == TDataSetState::dsInsert) p->Cancel();
  eCodPedSai->show();
  const QString pasta = PastaImpressao;
  if (!QDir(ResolverCaminho(pasta)).exists()) {
    ExibirMensagem(QStringLiteral("Não pode importar!"),
                   QStringLiteral("Para utilizar essa opção é necessário criar uma pasta de impressão no caminho ") + pasta +
                       QStringLiteral(".|Verifique se você está utilizando o sistema correto para esta importação."),
                   1, 1);
    return;
  }
  QFile::remove(ResolverCaminho(pasta + QStringLiteral("/Req.res")));
  impSai = true;
  Edit9->clear();
  if (ExibirPainelModal(pFat2, QStringLiteral("Importar venda"), QStringLiteral("fFat2")) != mrOk) return;
  // The codes travel to the server's statements: whole numbers only.
  const std::optional<CodigoImportacao> codigo = LerCodigoImportacao(Variante().RegraImportacao, Edit9->text());
  if (!codigo) {
    ExibirMensagem(QStringLiteral("Erro ao importar"),
                   Variante().RegraImportacao == RegraCodigoImportacao::Lista
                       ? QStringLiteral("Informe os códigos das vendas separados por vírgula")
                       : QStringLiteral("Informe o código da venda"),
                   1, 1);
    return;
  }
  const QString& lista = codigo->requisicao;
  if (!EscreverRequisicaoNota(pasta, lista)) return;
  if (!AguardarRespostaNota(pasta, 90)) {
    RetirarRequisicaoNota(pasta, lista);
    AvisarServidorSemRespostaVenda();
    return;
  }
  bool fechar = false;
  ImportarVendaTxt(pasta, codigo->opcoes, [&fechar] { fechar = true; });
  if (fechar) {
    close();
    return;
  }
  p->Refresh();
  p->Last();
}

void tcadPedSai::ExportarFTP1Click() {
  if (!p->Active() || p->IsEmpty()) return;
  const QString pasta = PastaImpressao;
  const QString nfe = ResolverCaminho(pasta + QStringLiteral("/nfe.txt"));
  QFile::remove(nfe);
  const QString linha = p->FieldByName(QStringLiteral("cod"))->AsString() + QStringLiteral("\r\n");
  if (!EscreverRequisicaoNota(pasta, linha)) return;
  ExecutarMonitorRequisicaoNota();
  RetirarRequisicaoNota(pasta, linha);   // nobody answered it
  // Only this run's answer goes up: without one nothing is sent.
  if (!QFile::rename(ResolverCaminho(pasta + QStringLiteral("/Req.res")), nfe)) {
    AvisarMonitorSemResposta(pasta);
    return;
  }
  EnviarArquivoFtpVenda(nfe, kCaminhoRemotoNotaFtp);
}

void tcadPedSai::ImprimeFTP1Click() {
  const QString filial =
      TIni(QStringLiteral("\\ini\\config.ini")).ReadString(QStringLiteral("ImportaFTP"), QStringLiteral("Filial")).trimmed();
  if (filial.isEmpty()) {
    ExibirMensagem(QStringLiteral("Faltou informar número da filial"),
                   QStringLiteral("Abra o arquivo config.ini e informe|[ImportaFTP]|Filial=1 ou Filial=2"), 1, 1);
    return;
  }
  const QString venda = ResolverCaminho(PastaImpressao + QStringLiteral("/venda.txt"));
  QFile::remove(venda);
  ImprimirVendaEmArquivo(venda);
  EnviarArquivoFtpVenda(venda, CaminhoRemotoVendaFtp(filial));
}
