// The national distribution: the query by last NSU, one NSU or one key;
// each unpacked document of the answer named by its schema, listed and,
// when asked, saved in the download folders.
#include "foundation/relogio.h"
#include "nfe/model/configuracoes_nfe.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/dist_dfe_int.h"
#include "nfe/services/mensagem_nfe.h"
#include "nfe/services/servicos_nfe.h"
#include "nfe/services/servicos_nfe_apoio.h"

namespace {
// A key from the answer names a file only as its 44 digits: a crafted
// text ("../x") must not lead the file out of the download folder.
QString NomePelaChaveDist(const QString& chave, const QString& sufixo) {
  const QString digitos = DigitosNomeArquivo(chave);
  return digitos.size() == 44 ? digitos + sufixo : QString();
}

QString NomeDocumentoDist(const TdocZipCollectionItem& item) {
  switch (item.schema) {
    case TSchemaDFe::schresNFe: return NomePelaChaveDist(item.resDFe.chDFe, QStringLiteral("-resNFe.xml"));
    case TSchemaDFe::schprocNFe: return NomePelaChaveDist(item.resDFe.chDFe, QStringLiteral("-nfe.xml"));
    case TSchemaDFe::schresEvento: {
      const TresEvento& ev = item.resEvento;
      return DigitosNomeArquivo(TpEventoToStr(ev.tpEvento) + ev.chDFe +
                                QString::number(ev.nSeqEvento).rightJustified(2, u'0')) +
             QStringLiteral("-resEventoNFe.xml");
    }
    case TSchemaDFe::schprocEventoNFe:
      return DigitosNomeArquivo(item.procEvento.Id) + QStringLiteral("-procEventoNFe.xml");
    default: return {};
  }
}

bool EhEventoDist(TSchemaDFe schema) {
  return schema == TSchemaDFe::schresEvento || schema == TSchemaDFe::schprocEventoNFe;
}
}  // namespace

TDistribuicaoDFe::TDistribuicaoDFe(TVAZaNFe& AOwner) : TNFeWebService(AOwner) { TDistribuicaoDFe::Clear(); }

TDistribuicaoDFe::~TDistribuicaoDFe() = default;

void TDistribuicaoDFe::Clear() {
  TNFeWebService::Clear();
  PrepararServicoNFe(*this, TStatusVAZaNFe::stDistDFeInt, TLayOut::LayDistDFeInt, "con-dist-dfe", "dist-dfe");
  BodyElement = QStringLiteral("nfeDistDFeInteresse");
  HeaderElement.clear();
  retDistDFeInt_ = std::make_unique<TRetDistDFeInt>(QStringLiteral("NFe"));
  ListaArqs.clear();
}

// Always the national environment, whatever the state or contingency.
void TDistribuicaoDFe::DefinirURL() {
  VersaoServico.clear();
  URL.clear();
  Servico.clear();
  SoapAction.clear();
  const EnderecoServicoNFe e = EnderecoNaAutoridadeNFe(FPVAZaNFe, Layout, QStringLiteral("AN"));
  URL = e.URL;
  Servico = e.Servico;
  SoapAction = e.SoapAction;
  VersaoServico = e.VersaoServico;
}

void TDistribuicaoDFe::DefinirServicoEAction() {
  Servico = GerarPrefixoWsdl() + QStringLiteral("NFeDistribuicaoDFe");
  SoapAction = Servico + QStringLiteral("/nfeDistDFeInteresse");
}

void TDistribuicaoDFe::DefinirDadosMsg() {
  TDistDFeInt pedido(VersaoServico, NameSpaceNFe(), QStringLiteral("nfeDadosMsg"), QStringLiteral("consChNFe"),
                     QStringLiteral("chNFe"), true);
  pedido.tpAmb = FPConfiguracoesNFe.WebServices().Ambiente;
  pedido.cUFAutor = cUFAutor;
  pedido.CNPJCPF = CNPJCPF;
  pedido.ultNSU = ultNSU.trimmed();
  pedido.NSU = NSU.trimmed();
  pedido.Chave = chNFe.trimmed();
  CopiarOpcoesGerador(pedido.Gerador.Opcoes);
  pedido.GerarXML();
  DadosMsg = pedido.Gerador.ArquivoFormatoXML;
}

// The documents are unpacked from the answer as received; the answer is
// then read again after the entity decoding every service applies.
bool TDistribuicaoDFe::TratarResposta() {
  ExtrairRetWS({QStringLiteral("nfeDistDFeInteresseResult"), QStringLiteral("nfeResultMsg")});
  retDistDFeInt_->Leitor.Arquivo = RetWS;
  retDistDFeInt_->LerXml();
  for (const TdocZipCollectionItem& item : retDistDFeInt_->docZip) GuardarDocumento(item);
  retDistDFeInt_ = std::make_unique<TRetDistDFeInt>(QStringLiteral("NFe"));
  retDistDFeInt_->Leitor.Arquivo = RetWSParaLeitura();
  retDistDFeInt_->LerXml();
  Msg = retDistDFeInt_->xMotivo;
  return retDistDFeInt_->cStat == 137 || retDistDFeInt_->cStat == 138;
}

void TDistribuicaoDFe::GuardarDocumento(const TdocZipCollectionItem& item) {
  NomeArq.clear();
  if (item.XML.isEmpty()) return;
  NomeArq = NomeDocumentoDist(item);
  if (NomeArq.isEmpty()) return;
  ListaArqs << NomeArq;
  const TArquivosConfNFe& arquivos = FPConfiguracoesNFe.Arquivos();
  if (!arquivos.Salvar || (EhEventoDist(item.schema) && !arquivos.SalvarEvento)) return;
  FPVAZaNFe.Gravar(NomeArq, item.XML, PastaDoDocumento(item));
}

QString TDistribuicaoDFe::PastaDoDocumento(const TdocZipCollectionItem& item) const {
  TArquivosConfNFe& arquivos = FPConfiguracoesNFe.Arquivos();
  QDateTime data = Relogio::Agora();
  if (arquivos.EmissaoPathNFe) {
    data = item.resDFe.dhEmi;
    if (data.isNull()) data = item.resEvento.dhEvento;
    if (data.isNull()) data = item.procEvento.dhEvento;
  }
  switch (item.schema) {
    case TSchemaDFe::schresEvento:
      return arquivos.GetPathDownloadEvento(item.resEvento.tpEvento, item.resDFe.xNome, item.resEvento.CNPJCPF, data);
    case TSchemaDFe::schprocEventoNFe:
      return arquivos.GetPathDownloadEvento(item.procEvento.tpEvento, item.resDFe.xNome, item.procEvento.CNPJ, data);
    default: return arquivos.GetPathDownload(item.resDFe.xNome, item.resDFe.CNPJCPF, data);
  }
}

QString TDistribuicaoDFe::GerarMsgLog() {
  const TRetDistDFeInt& ret = *retDistDFeInt_;
  return QStringLiteral("Versão Layout: %1 \r\nAmbiente: %2 \r\nVersão Aplicativo: %3 \r\nStatus Código: %4 \r\n"
                        "Status Descrição: %5 \r\nResposta: %6 \r\nÚltimo NSU: %7 \r\nMáximo NSU: %8 \r\n")
      .arg(ret.versao, TipoAmbienteToStr(ret.tpAmb), ret.verAplic, QString::number(ret.cStat), ret.xMotivo,
           DataHoraLog(ret.dhResp), ret.ultNSU, ret.maxNSU);
}

QString TDistribuicaoDFe::GerarMsgErro(const std::exception&) {
  return QStringLiteral("WebService Distribuição de DFe:\r\n- Inativo ou Inoperante tente novamente.");
}
