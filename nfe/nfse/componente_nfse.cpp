#include "nfe/nfse/componente_nfse.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <stdexcept>

#include "foundation/relogio.h"
#include "nfe/model/excecao_dfe.h"
#include "nfe/nfse/nfse_mensagens.h"
#include "platform/dfe/dfe_ssl.h"

namespace {
// The answer has been processed: the notes or the messages came back.
bool LoteProcessadoNfse(const TRespostaNFSe& r) {
  return !r.Notas.isEmpty() || !r.Mensagens.isEmpty() || r.Situacao == QLatin1String("3") ||
         r.Situacao == QLatin1String("4");
}
}  // namespace

TNFSe& TNotasFiscaisNFSe::Add() {
  notas_.append(TNFSe());
  return notas_.last();
}

TNFSe& TNotasFiscaisNFSe::Items(int i) {
  if (i < 0 || i >= notas_.size()) throw std::out_of_range("Índice da lista de NFS-e fora dos limites");
  return notas_[i];
}

const TNFSe& TNotasFiscaisNFSe::Items(int i) const {
  if (i < 0 || i >= notas_.size()) throw std::out_of_range("Índice da lista de NFS-e fora dos limites");
  return notas_[i];
}

TVAZaNFSe::TVAZaNFSe(QObject* AOwner) : QObject(AOwner), ssl_(std::make_unique<TDFeSSL>()) {
  ssl_->UseCertificateHTTP = true;
}

TVAZaNFSe::~TVAZaNFSe() = default;

void TVAZaNFSe::SetCodigoMunicipio(int codigo) {
  if (codigo == 0) {
    config_.Geral.cidade = TCidadeNFSe();
    return;
  }
  config_.Geral.cidade = LerCidadeNFSe(config_.Geral.PathIniCidades, config_.Geral.PathIniProvedor, codigo);
}

void TVAZaNFSe::SetPathSchemasDoProvedor(const QString& pasta) {
  config_.Arquivos.PathSchemas = pasta + config_.Geral.xProvedor();
}

void TVAZaNFSe::SetDANFSE(TVAZaNFSeDANFSeClass* relatorio) {
  DANFSE = relatorio;
  if (relatorio) relatorio->VAZaNFSe = this;
}

QString TVAZaNFSe::URLServico() const {
  const TCidadeNFSe& c = config_.Geral.cidade;
  if (c.Provedor.isEmpty())
    throw EVAZaDFeException(QStringLiteral("Cidade %1 não atendida pelo componente de NFS-e.").arg(c.Codigo));
  const bool producao = config_.WebServices.Ambiente == TnfTipoAmbiente::taProducao;
  const QString url = producao ? c.URLProducao : c.URLHomologacao;
  if (url.isEmpty())
    throw EVAZaDFeException(QStringLiteral("Endereço do serviço de NFS-e de %1 não informado para o ambiente de %2.")
                                .arg(c.Nome, producao ? QStringLiteral("produção") : QStringLiteral("homologação")));
  return url;
}

QString TVAZaNFSe::AssinarRps(const TNFSe& nota) {
  return ssl_->Assinar(GerarRpsNFSe(nota), QStringLiteral("Rps"), QStringLiteral("InfDeclaracaoPrestacaoServico"));
}

QString TVAZaNFSe::MontarLote(const QString& raiz, const QString& lote) {
  QStringList rps;
  for (int i = 0; i < notas_.Count(); ++i) {
    TNFSe& nota = notas_.Items(i);
    nota.XML = AssinarRps(nota);
    rps << nota.XML;
  }
  const TEmitenteNFSe& e = config_.Geral.Emitente;
  const QString texto = GerarLoteRpsNFSe(raiz, lote, e.CNPJ, e.InscMun, rps);
  return ssl_->Assinar(texto, raiz, QStringLiteral("LoteRps"));
}

QString TVAZaNFSe::MontarPedidoCancelamento(const QString& codigoCancelamento) {
  const TNFSe& nota = notas_.Items(0);
  const TEmitenteNFSe& e = config_.Geral.Emitente;
  return ssl_->Assinar(GerarCancelarNfseNFSe(nota.Numero, e.CNPJ, e.InscMun,
                                             QString::number(config_.Geral.CodigoMunicipio()), codigoCancelamento),
                       QStringLiteral("Pedido"), QStringLiteral("InfPedidoCancelamento"));
}

void TVAZaNFSe::GravarArquivo(const QString& pasta, const QString& nome, const QString& conteudo) const {
  if (pasta.isEmpty()) return;
  QDir().mkpath(pasta);
  QSaveFile f(QDir(pasta).filePath(nome));
  if (!f.open(QIODevice::WriteOnly) || f.write(conteudo.toUtf8()) < 0 || !f.commit())
    throw EVAZaDFeException(QStringLiteral("Não foi possível gravar o arquivo ") + f.fileName());
}

void TVAZaNFSe::Falhar(TChamadaNFSe& servico, const QString& texto) {
  servico.Msg = texto;
  throw EVAZaDFeException(texto);
}

TRespostaNFSe TVAZaNFSe::Chamar(TChamadaNFSe& servico, const QString& operacao, const QString& dados) {
  servico.Limpar();
  servico.EnvioXML = dados;
  QString envelope = EnvelopeNFSe(operacao, GerarCabecalhoNFSe(), dados);
  if (config_.Geral.Salvar) GravarArquivo(config_.Arquivos.PathSalvar, operacao + QStringLiteral("-env.xml"), dados);
  try {
    servico.RetWS = ssl_->Enviar(envelope, URLServico(), SoapActionNFSe(operacao),
                                 QStringLiteral("application/soap+xml; charset=utf-8"));
  } catch (const std::exception& e) {
    Falhar(servico, QString::fromUtf8(e.what()));
  }
  servico.Resposta = LerRespostaNFSe(servico.RetWS);
  if (config_.Geral.Salvar)
    GravarArquivo(config_.Arquivos.PathSalvar, operacao + QStringLiteral("-ret.xml"), servico.Resposta.Mensagem);
  if (!servico.Resposta.Valida)
    Falhar(servico, QStringLiteral("Resposta inválida do serviço de NFS-e (HTTP %1)").arg(ssl_->HTTPResultCode()));
  return servico.Resposta;
}

bool TVAZaNFSe::AplicarNotas(const TRespostaNFSe& resposta, bool imprimir) {
  bool todas = notas_.Count() > 0;
  for (int i = 0; i < notas_.Count(); ++i) {
    TNFSe& nota = notas_.Items(i);
    for (const TCompNfseLida& lida : resposta.Notas) {
      if (lida.NumeroRps != nota.IdentificacaoRps.Numero) continue;
      nota.Numero = lida.Numero;
      nota.CodigoVerificacao = lida.CodigoVerificacao;
      nota.DataEmissaoNfse = lida.DataEmissao;
      nota.Protocolo = resposta.Protocolo;
      nota.XML = lida.XML;
      nota.NomeArq = lida.Numero;
      nota.Confirmada = true;
    }
    if (!nota.Confirmada) {
      todas = false;
      continue;
    }
    if (config_.Arquivos.Salvar) GravarXML(nota);
    if (imprimir && DANFSE) DANFSE->ImprimirDANFSE(nota);
  }
  return todas;
}

bool TVAZaNFSe::EnviarSincrono(const QString& lote, bool imprimir) {
  TChamadaNFSe& s = WebServices.EnviarSincrono;
  const QString dados = MontarLote(QStringLiteral("EnviarLoteRpsSincronoEnvio"), lote);
  const TRespostaNFSe r = Chamar(s, QStringLiteral("RecepcionarLoteRpsSincrono"), dados);
  if (!r.Mensagens.isEmpty()) Falhar(s, TextoMensagensNFSe(r.Mensagens));
  return AplicarNotas(r, imprimir);
}

bool TVAZaNFSe::Enviar(const QString& lote, bool imprimir) {
  TChamadaNFSe& s = WebServices.Enviar;
  const QString dados = MontarLote(QStringLiteral("EnviarLoteRpsEnvio"), lote);
  const TRespostaNFSe r = Chamar(s, QStringLiteral("RecepcionarLoteRps"), dados);
  if (!r.Mensagens.isEmpty()) Falhar(s, TextoMensagensNFSe(r.Mensagens));
  if (r.Protocolo.isEmpty()) Falhar(s, QStringLiteral("O serviço de NFS-e não devolveu o protocolo do lote."));
  TChamadaNFSe& q = WebServices.ConsultarLote;
  const TEmitenteNFSe& e = config_.Geral.Emitente;
  const QString consulta = GerarConsultarLoteRpsNFSe(e.CNPJ, e.InscMun, r.Protocolo);
  TRespostaNFSe c;
  for (int tentativa = 0; tentativa < std::max(1, config_.WebServices.Tentativas); ++tentativa) {
    if (tentativa > 0) Relogio::Dormir(config_.WebServices.IntervaloTentativas);
    c = Chamar(q, QStringLiteral("ConsultarLoteRps"), consulta);
    if (LoteProcessadoNfse(c)) break;
  }
  if (!c.Mensagens.isEmpty()) Falhar(s, TextoMensagensNFSe(c.Mensagens));
  if (!LoteProcessadoNfse(c))
    Falhar(s, QStringLiteral("Lote %1 ainda não processado pela prefeitura (protocolo %2).").arg(lote, r.Protocolo));
  c.Protocolo = r.Protocolo;
  return AplicarNotas(c, imprimir);
}

bool TVAZaNFSe::CancelarNFSe(const QString& codigoCancelamento) {
  TChamadaNFSe& s = WebServices.CancelaNfse;
  if (notas_.Count() == 0) Falhar(s, QStringLiteral("Nenhuma NFS-e carregada para cancelar."));
  const TNFSe& nota = notas_.Items(0);
  const TRespostaNFSe r = Chamar(s, QStringLiteral("CancelarNfse"), MontarPedidoCancelamento(codigoCancelamento));
  if (!r.Cancelada) {
    s.Msg = r.Mensagens.isEmpty() ? QStringLiteral("Cancelamento não confirmado pela prefeitura.")
                                  : TextoMensagensNFSe(r.Mensagens);
    return false;
  }
  if (config_.Arquivos.Salvar) GravarArquivo(config_.Arquivos.PathCan, nota.Numero + QStringLiteral("-can.xml"), r.Mensagem);
  return true;
}

bool TVAZaNFSe::LoadFromFile(const QString& arquivo, bool) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return false;
  TNFSe nota;
  if (!LerDocumentoNFSe(QString::fromUtf8(f.readAll()), nota)) return false;
  notas_.Add() = nota;
  return true;
}

QString TVAZaNFSe::GravarXML(const TNFSe& nota, const QString& pasta) {
  const QString destino = pasta.isEmpty() ? config_.Arquivos.PathNFSe : pasta;
  const QString nome = (nota.NomeArq.isEmpty() ? nota.IdentificacaoRps.Numero : nota.NomeArq) + QStringLiteral("-nfse.xml");
  GravarArquivo(destino, nome, nota.XML);
  return QDir(destino).filePath(nome);
}

void TVAZaNFSe::Imprimir() {
  if (!DANFSE) return;
  for (int i = 0; i < notas_.Count(); ++i) DANFSE->ImprimirDANFSE(notas_.Items(i));
}

void TVAZaNFSe::ImprimirPDF() {
  if (!DANFSE) return;
  for (int i = 0; i < notas_.Count(); ++i) DANFSE->ImprimirDANFSEPDF(notas_.Items(i));
}
