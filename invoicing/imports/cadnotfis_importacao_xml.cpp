// "Importar XML" on the nota fiscal form: the files chosen, per file its
// CFOP asked and the import run (importar_nota_xml.h), the imported file
// renamed "Imp-"; and the dialog that links a supplier's product code to
// one of our products.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "business/quadro.h"
#include "foundation/db/dataset.h"
#include "foundation/dialogos.h"
#include "foundation/erros.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/tratarexcecao.h"
#include "foundation/mensagem.h"
#include "foundation/ui/paineis.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/form/paineis_nota.h"
#include "invoicing/imports/importar_nota_xml.h"
#include "nfe/model/configuracoes_nfe.h"
#include "nfe/model/nfe_documento.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/notas_fiscais.h"

namespace {
tEditFind* BuscaImportacaoXml(QWidget* painel, QFormLayout* linhas, const char* nome, const QString& legenda,
                              const QString& tabela, const QString& chave, const QString& resposta) {
  auto* e = new tEditFind(painel);
  e->SetName(QLatin1String(nome));
  e->SetTabela(tabela);
  e->SetCampoChave(chave);
  e->SetCampoResposta(resposta);
  linhas->addRow(legenda, e);
  return e;
}

QFrame* PainelImportacaoXml(QWidget* dono, const char* nome, QFormLayout*& linhas) {
  auto* painel = new QFrame(dono);
  painel->setObjectName(QLatin1String(nome));
  painel->setVisible(false);
  auto* coluna = new QVBoxLayout(painel);
  linhas = new QFormLayout;
  coluna->addLayout(linhas);
  return painel;
}

QString CodigoDigitadoXml(const tEditFind* e) { return e->EditCodigo()->text().trimmed(); }

// The tax situation codes are numbers.
void SoDigitosXml(tEditFind* e) {
  e->EditCodigo()->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), e->EditCodigo()));
}

const QString kFiltroImportacaoXml = QStringLiteral(
    "Arquivos XML (*.XML)|*.XML|Arquivos Nfe (*-nfe.XML)|*-nfe.XML|Arquivos NFCe (*-nfce.XML)|*-nfce.XML|"
    "Arquivos TXT (*.TXT)|*.TXT|Todos os Arquivos (*.*)|*.*");
}  // namespace

void FormNotaFiscal::LigarImportacaoXml() {
  auto* movimento = findChild<QMenu*>(QStringLiteral("Movimento1"));
  ImportarXML1 = new QAction(QStringLiteral("Importar XML"), movimento);
  ImportarXML1->setObjectName(QStringLiteral("ImportarXML1"));
  movimento->insertAction(ImportadosistemaDOS1, ImportarXML1);
  connect(ImportarXML1, &QAction::triggered, this, [this] { ImportarXML1Click(); });
  QFormLayout* linhas = nullptr;
  pCfoNotEnt = PainelImportacaoXml(this, "pCfoNotEnt", linhas);
  eCfoNotEnt_n1 = BuscaImportacaoXml(pCfoNotEnt, linhas, "eCfoNotEnt_n1", QStringLiteral("CFOP:"),
                                     QStringLiteral("CFO"), QStringLiteral("Cfo"), QStringLiteral("DesNotFis"));
  AdicionarBotoesPainelNota(pCfoNotEnt, static_cast<QBoxLayout*>(pCfoNotEnt->layout()));
  pInsPro = PainelImportacaoXml(this, "pInsPro", linhas);
  eCodMer = BuscaImportacaoXml(pInsPro, linhas, "eCodMer", QStringLiteral("Produto:"), QStringLiteral("Mercador"),
                               QStringLiteral("CodBar"), QStringLiteral("Mer"));
  eCodTriIcm = BuscaImportacaoXml(pInsPro, linhas, "eCodTriIcm", QStringLiteral("CST ICMS:"),
                                  QStringLiteral("TriIcm"), QStringLiteral("Cod"), QStringLiteral("TriIcm"));
  eCodSitTriIpi = BuscaImportacaoXml(pInsPro, linhas, "eCodSitTriIpi", QStringLiteral("CST IPI:"),
                                     QStringLiteral("TriIpi"), QStringLiteral("Cod"), QStringLiteral("TriIpi"));
  eCodTriPisCof = BuscaImportacaoXml(pInsPro, linhas, "eCodTriPisCof", QStringLiteral("CST Pis/Cofins:"),
                                     QStringLiteral("TriPisCof"), QStringLiteral("Cod"), QStringLiteral("TriPisCof"));
  for (tEditFind* e : {eCodTriIcm, eCodSitTriIpi, eCodTriPisCof}) SoDigitosXml(e);
  AdicionarBotoesPainelNota(pInsPro, static_cast<QBoxLayout*>(pInsPro->layout()));
}

void FormNotaFiscal::ImportarXML1Click() {
  if (p->State() == TDataSetState::dsInsert) p->Cancel();
  PedidoArquivo pedido;
  pedido.titulo = QStringLiteral("Selecione uma/várias NFE");
  pedido.extensaoPadrao = QStringLiteral("*.XML");
  pedido.filtro = kFiltroImportacaoXml;
  pedido.pasta = VAZaNFe1->Configuracoes().Arquivos().PathSalvar();
  pedido.varios = true;
  const QStringList arquivos = DialogosAtuais().EscolherArquivo(pedido);
  if (arquivos.isEmpty()) return;
  for (const QString& arquivo : arquivos) {
    try {
      if (!ImportarArquivoXml(arquivo)) return;
    } catch (const std::exception& e) {
      ExibirMensagem(QString(), TextoDaFalha(e), 0, 1);
      return;
    }
  }
  p->Refresh();
  p->Last();
}

bool FormNotaFiscal::ImportarArquivoXml(const QString& arquivo) {
  TNotasFiscais& notas = VAZaNFe1->NotasFiscais();
  notas.Clear();
  notas.LoadFromFile(arquivo, false);
  if (notas.Count() == 0) {
    // What holds no document ends the command through the program's handler.
    TratarExcecao(std::make_exception_ptr(tMeuErro(QStringLiteral("Nenhuma NF-e encontrada no arquivo ") + arquivo)));
    return false;
  }
  const TNFe& nfe = notas.Items(0).NFe();
  eCfoNotEnt_n1->Clear();
  if (ExibirPainelModal(pCfoNotEnt,
                        QStringLiteral("Importar Xml para Nota de Entrada nr ") + QString::number(nfe.Ide.nNF) +
                            QStringLiteral(" - ") + nfe.Emit.xNome,
                        QStringLiteral("fCliFor")) != 1)
    return true;
  ImportacaoXmlNota importacao;
  importacao.cfop = CodigoDigitadoXml(eCfoNotEnt_n1);
  importacao.vincular = [this](const QString& ref, const QString& descricao, const VinculoProdutoXml& atual) {
    return VincularProdutoXml(ref, descricao, atual);
  };
  if (!ImportarNotaXml(nfe, importacao)) return true;
  const QFileInfo info(arquivo);
  const QString nome = info.fileName().left(100);
  // A file that cannot be renamed stays as it is: the duplicate check, not
  // the name, is what keeps a note from coming in twice.
  if (!nome.startsWith(QLatin1String("Imp")))
    QFile::rename(arquivo, info.dir().filePath(QStringLiteral("Imp-") + nome));
  return true;
}
