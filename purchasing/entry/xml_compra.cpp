// "Importar XML" of the purchase: the files chosen, each loaded and its
// document imported, the file renamed once imported.
#include "purchasing/entry/xml_compra.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "business/quadro.h"
#include "foundation/dialogos.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "nfe/model/nfe_documento.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/notas_fiscais.h"
#include "purchasing/entry/vinculo_compra.h"
#include "purchasing/entry/xml_compra_documento.h"

namespace {
int gUltimaCompraXml = 0;

const QString kFiltroXmlCompra = QStringLiteral(
    "Arquivos XML (*.XML)|*.XML|Arquivos NFE (*-nfe.XML)|*-nfe.XML|Arquivos TXT (*.TXT)|*.TXT|"
    "Todos os Arquivos (*.*)|*.*");

// A file that cannot be renamed stays as it is: the duplicate question, not
// the name, keeps a note from coming in twice.
void MarcarImportadoXmlCompra(const QString& arquivo) {
  const QFileInfo info(arquivo);
  if (info.fileName().startsWith(QLatin1String("Imp"))) return;
  QFile::rename(arquivo, info.dir().filePath(QStringLiteral("Imp-") + info.fileName()));
}
}  // namespace

bool DocumentoXmlCompra::Executar() {
  bool parar = false;
  try {
    parar = !Perguntar();
  } catch (...) {
    ExibirMensagem(QStringLiteral("Não foi possível importar"), TextoDoErroXml(), 1, 1);
    parar = true;
  }
  pulou_ = !fora_.isEmpty();
  if (!parar) {
    TransacaoGuarda transacao;   // rolled back at the end of the scope unless committed
    try {
      parar = !Gravar();
      if (!parar) transacao.Confirmar();
    } catch (...) {
      avisos_.append({QStringLiteral("Não foi possível importar"), TextoDoErroXml(), 1});
      parar = true;
    }
  }
  for (const AvisoXml& a : avisos_) ExibirMensagem(a.titulo, a.texto, a.figura, 1);
  if (parar) {
    ExibirMensagem(QStringLiteral("Erro ao importar"), QStringLiteral("Não foi possível realizar a importação do xml."),
                   1, 1);
    return false;
  }
  ExibirMensagem(QStringLiteral("Importação realizada."),
                 QStringLiteral("O xml foi importado. ") +
                     (pulou_ ? QStringLiteral("Alguns itens não foram importados, o sistema emitiu mensagem durante o "
                                              "processo de importação do xml indicando o motivo.")
                             : QString()),
                 4, 1);
  return true;
}

bool ImportarDocumentoXmlCompra(const TNFe& nfe, const ImportacaoXmlCompra& importacao) {
  DocumentoXmlCompra documento(nfe, importacao);
  if (!documento.Executar()) return false;
  gUltimaCompraXml = documento.Compra();
  return true;
}

int UltimaCompraImportadaXml() { return gUltimaCompraXml; }

bool ImportarXmlCompra(QWidget* pai, int codOrdCom) {
  PedidoArquivo pedido;
  pedido.titulo = QStringLiteral("Selecione uma/várias NFE");
  pedido.extensaoPadrao = QStringLiteral("*.XML");
  pedido.filtro = kFiltroXmlCompra;
  pedido.varios = true;
  const QStringList arquivos = DialogosAtuais().EscolherArquivo(pedido);
  VinculoCompra painel(pai);
  ImportacaoXmlCompra importacao;
  importacao.codOrdCom = codOrdCom;
  importacao.vincular = [&painel](const QString&, const QString& descricao, const VinculoProdutoXml& atual) {
    return painel.Escolher(descricao, atual);
  };
  TVAZaNFe componente;
  bool algum = false;
  for (const QString& arquivo : arquivos) {
    try {
      TNotasFiscais& notas = componente.NotasFiscais();
      notas.Clear();
      notas.LoadFromFile(arquivo, false);
      if (notas.Count() == 0) throw std::runtime_error(("Nenhuma NF-e encontrada no arquivo " + arquivo).toStdString());
      if (!ImportarDocumentoXmlCompra(notas.Items(0).NFe(), importacao)) continue;
      algum = true;
      MarcarImportadoXmlCompra(arquivo);
    } catch (const std::exception& e) {
      ExibirMensagem(QString(), TextoDaFalha(e), 0, 1);
      break;
    }
  }
  return algum;
}
