// The customer register's photo panel, the credit-bureau query and the
// customer-credit report.
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QSaveFile>
#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/dialogos.h"
#include "foundation/geral/banco.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/imagens.h"
#include "foundation/ui/paineis.h"
#include "reports/engine/rsof1.h"
#include "masterdata/parties/cadcligen.h"
#include "masterdata/parties/credito_cliente.h"
#include "masterdata/parties/fotos_cliente.h"
#include "foundation/geral/programas_externos.h"

namespace {
int CodigoClienteFoto(const Tabela& p) {
  const TField* cod = p.FindField(QStringLiteral("cod"));
  return cod && !cod->IsNull() ? cod->AsInteger() : -1;
}
}  // namespace

void tcadCliGen::Foto1Click() {
  MostrarFoto();
  if (!pFot->isVisible()) ExibirPainelModal(pFot, QStringLiteral("Foto"), QStringLiteral("fFoto"));
}

void tcadCliGen::MostrarFoto() {
  iFot->clear();
  const int cod = CodigoClienteFoto(*p);
  QPixmap foto;
  if (cod < 0 || !foto.load(ArquivoFotoCliente(cod))) return;
  iFot->setPixmap(foto);
  iFot->resize(foto.size());
  AjustarImagem(*iFot, pFot->height() - 40, pFot->width(), true);
}

void tcadCliGen::bInserirFotoClick() {
  const int cod = CodigoClienteFoto(*p);
  if (cod < 0) return;
  PedidoArquivo pedido;
  pedido.filtro = QStringLiteral("Imagens JPEG (*.jpg *.JPG)");
  const QStringList escolha = DialogosAtuais().EscolherArquivo(pedido);
  if (escolha.isEmpty() || escolha.first().isEmpty()) return;
  switch (SubstituirFotoCliente(cod, escolha.first())) {
    case ResultadoFoto::ExtensaoInvalida:
      ExibirMensagem(QStringLiteral("Erro ao Carregar Imagem!"), QStringLiteral("Favor Inserir Imagens com a Extensão .jpg."), 4, 1);
      return;
    case ResultadoFoto::Falhou:
      ExibirMensagem(QStringLiteral("Erro ao Carregar Imagem!"), escolha.first(), 1, 1);
      return;
    case ResultadoFoto::Copiada:
      break;
  }
  MostrarFoto();
}

void tcadCliGen::bExcluirFotoClick() {
  const int cod = CodigoClienteFoto(*p);
  if (cod < 0) return;
  if (ExibirMensagemBotoes(QStringLiteral("Excluindo Imagem.."), QStringLiteral("Confirma Exclusão da imagem do cliente?"), 2,
                           {2, 1}, {QStringLiteral("&Não Excluir"), QStringLiteral("&Excluir")}) != 1)
    return;
  QFile::remove(ArquivoFotoCliente(cod));
  MarcarFotoCliente(cod, false);
  MostrarFoto();
}

// The camera program leaves its picture in the program folder.
void tcadCliGen::bCameraFotoClick() {
  const int cod = CodigoClienteFoto(*p);
  if (cod < 0) return;
  const QString capturada = CapturarImagemCamera();
  if (!capturada.isEmpty()) SubstituirFotoCliente(cod, capturada);
  MostrarFoto();
}

void tcadCliGen::AtualizarRelacaoFotoClick() {
  AtualizarMarcasFoto();
  p->Refresh();
}

// The customer's data go to the tool in ConsultaCredito.ini of the program
// folder, written whole and readable by the owner and the group only.
void tcadCliGen::ConsultaCreditoClick() {
  if (CaminhoProgramaOpcional(QStringLiteral("ConsultaCredito")).isEmpty()) return;
  if (p->Editando()) p->Post();
  const TField* nas = p->FindField(QStringLiteral("DatNas"));
  const QString linhas = QStringLiteral("[cliente]\r\nCli=%1\r\nnas=%2\r\ncpf=%3\r\nrg=%4\r\nufrg=%5\r\n")
                             .arg(Texto(QStringLiteral("raz")),
                                  nas && !nas->IsNull() ? nas->AsDate().toString(QStringLiteral("ddMMyyyy")) : QString(),
                                  Texto(QStringLiteral("cgc")), Texto(QStringLiteral("Ins")), Texto(QStringLiteral("UfRg")));
  QSaveFile f(QDir(PastaSistema).filePath(QStringLiteral("ConsultaCredito.ini")));
  if (!f.open(QIODevice::WriteOnly)) return;
  f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
  f.write(linhas.toUtf8());
  if (f.commit()) IniciarProgramaOpcional(QStringLiteral("ConsultaCredito"), {});
}

void tcadCliGen::CreditodeCliente1Click() {
  if (LerTabelaConfig(QStringLiteral("UsaCreCli"), QStringLiteral("0")).trimmed() != QLatin1String("1")) {
    ExibirMensagem(QStringLiteral("Atenção!"),
                   QStringLiteral("A empresa não utiliza o recurso de crédito de cliente. Caso queira utilizar, entre em "
                                  "contato com a Zelkor Sistemas."),
                   1, 1);
    return;
  }
  if (p->State() == TDataSetState::dsInsert) p->Post();
  // Asked once: the preview may run the print again.
  RelatorioCreditoCliente rel;
  rel.titulo = windowTitle();
  const int quais = ExibirMensagemBotoes(QStringLiteral("Relatório de Credito de Clientes"),
                                         QStringLiteral("Pode-se gerar para este ou para todos os clientes"), 2, {1, 2},
                                         {QStringLiteral("Todos"), QStringLiteral("Apenas Este")});
  if (quais != 1 && quais != 2) return;   // closed: no report
  if (quais == 2) {
    rel.codCliente = CodigoClienteFoto(*p);
    rel.fantasia = Texto(QStringLiteral("Fan"));
  }
  auto motor = std::make_unique<tRelSof1>();
  tRelSof1* r = motor.get();
  motor->Arquivo = PastaSistema + QStringLiteral("\\ini\\") + objectName() + QStringLiteral(".ini");
  motor->Carregar();
  motor->Proc = [r, rel] { ImprimirCreditoCliente(*r, rel); };
  ImprimirCreditoCliente(*r, rel);
  motor->ShowModal();
}
