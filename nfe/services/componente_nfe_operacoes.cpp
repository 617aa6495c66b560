// The NF-e component's operations: each checks its input, prepares its
// service and runs it.  A report the log handler takes ends the operation
// with false: nothing is sent from input that was refused.
#include "foundation/relogio.h"
#include "nfe/model/eventos.h"
#include "nfe/model/rotinas_texto.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/evento_nfe.h"
#include "nfe/services/notas_fiscais.h"
#include "nfe/services/webservices_nfe.h"

namespace {
// The state's schema for a consumer note's EPEC requires the consumer: an
// anonymous sale can only wait in off-line contingency.
bool EpecNfceSemConsumidor(const TInfEvento& ev) {
  return ev.tpEvento == TnfTpEvento::teEPECNFe && ev.chNFe.mid(20, 2) == QLatin1String("65") &&
         !DestinatarioEPECIdentificado(ev.detEvento.dest);
}
}  // namespace

bool TVAZaNFe::Enviar(int ALote, bool Imprimir, bool Sincrono, bool Zipado) {
  return Enviar(QString::number(ALote), Imprimir, Sincrono, Zipado);
}

bool TVAZaNFe::Enviar(const QString& ALote, bool Imprimir, bool Sincrono, bool Zipado) {
  WebServices().Enviar().Clear();
  WebServices().Retorno().Clear();
  const int quantidade = NotasFiscais().Count();
  if (quantidade <= 0) {
    GerarException(QStringLiteral("ERRO: Nenhuma NF-e adicionada ao Lote"));
    return false;
  }
  if (quantidade > 50) {
    GerarException(
        QStringLiteral("ERRO: Conjunto de NF-e transmitidas (máximo de 50 NF-e) excedido. Quantidade atual: ") +
        QString::number(quantidade));
    return false;
  }
  NotasFiscais().Assinar();
  NotasFiscais().Validar();
  const bool resultado = WebServices().Envia(ALote, Sincrono, Zipado);
  if (DANFE() && Imprimir)
    for (int i = 0; i < NotasFiscais().Count(); ++i)
      if (NotasFiscais().Items(i).Confirmada()) NotasFiscais().Items(i).Imprimir();
  return resultado;
}

bool TVAZaNFe::ConsultarChave(const QString& chave) {
  TNFeConsulta& consulta = WebServices().Consulta();
  consulta.SetNFeChave(chave);
  return consulta.Executar();
}

// True only when every query succeeded.
bool TVAZaNFe::Consultar(const QString& AChave) {
  if (NotasFiscais().Count() == 0 && AChave.isEmpty()) {
    GerarException(QStringLiteral("ERRO: Nenhuma Nota Fiscal Eletrônica ou Chave Informada!"));
    return false;
  }
  if (!AChave.isEmpty()) {
    NotasFiscais().Clear();
    return ConsultarChave(AChave);
  }
  bool todas = true;
  for (int i = 0; i < NotasFiscais().Count(); ++i) todas = ConsultarChave(NotasFiscais().Items(i).NumID()) && todas;
  return todas;
}

namespace {
bool EventoRegistradoNFe(int cStat) { return cStat == 135 || cStat == 136 || cStat == 155; }
}  // namespace

// True only when every cancellation was registered by the authority.
bool TVAZaNFe::Cancelamento(const QString& AJustificativa, int ALote) {
  if (NotasFiscais().Count() == 0) {
    GerarException(QStringLiteral("ERRO: Nenhuma Nota Fiscal Eletrônica Informada!"));
    return false;
  }
  bool todos = true;
  for (int i = 0; i < NotasFiscais().Count(); ++i) {
    TNFeConsulta& consulta = WebServices().Consulta();
    if (!ConsultarChave(NotasFiscais().Items(i).NumID())) {
      GerarException(consulta.Msg);
      todos = false;
      continue;
    }
    const QString chave = consulta.NFeChave();
    EventoNFe().Evento.Clear();
    TInfEvento& ev = EventoNFe().Evento.New().InfEvento;
    ev.CNPJ = chave.mid(6, 14);
    ev.SetcOrgao(chave.left(2).toInt());
    ev.dhEvento = Relogio::Agora();
    ev.tpEvento = TnfTpEvento::teCancelamento;
    ev.chNFe = chave;
    ev.detEvento.nProt = consulta.Protocolo;
    ev.detEvento.xJust = AJustificativa;
    bool enviado = false;
    try {
      enviado = EnviarEvento(ALote);
    } catch (const std::exception&) {
      GerarException(WebServices().EnvEvento().EventoRetorno().xMotivo);
    }
    const TRetEventoNFe& retorno = WebServices().EnvEvento().EventoRetorno();
    bool registrado = enviado && retorno.retEvento.Count() > 0;
    for (int j = 0; j < retorno.retEvento.Count(); ++j)
      registrado = registrado && EventoRegistradoNFe(retorno.retEvento.Items(j).RetInfEvento.cStat);
    todos = todos && registrado;
  }
  return todos;
}

bool TVAZaNFe::EnviarCartaCorrecao(qint64 idLote) {
  EventoNFe().Evento.Clear();
  const TInfEventoCollection& cartas = CartaCorrecao().CCe().Evento;
  for (int i = 0; i < cartas.Count(); ++i) {
    TInfEvento& evento = EventoNFe().Evento.New().InfEvento;
    evento = cartas.Items(i).InfEvento;
    evento.tpEvento = TnfTpEvento::teCCe;
  }
  return EnviarEvento(idLote);
}

bool TVAZaNFe::EnviarEvento(qint64 idLote) {
  TInfEventoCollection& lote = EventoNFe().Evento;
  if (lote.Count() == 0) {
    GerarException(QStringLiteral("ERRO: Nenhum Evento adicionado ao Lote"));
    return false;
  }
  if (lote.Count() > 20) {
    GerarException(QStringLiteral("ERRO: Conjunto de Eventos transmitidos (máximo de 20) excedido. Quantidade atual: ") +
                   QString::number(lote.Count()));
    return false;
  }
  TNFeEnvEvento& envio = WebServices().EnvEvento();
  envio.idLote = idLote;
  for (int i = 0; i < lote.Count(); ++i)
    if (!CompletarEvento(lote.Items(i).InfEvento)) return false;
  for (int i = 0; i < lote.Count(); ++i)
    if (EpecNfceSemConsumidor(lote.Items(i).InfEvento)) {
      GerarException(QStringLiteral("O EPEC da NFC-e exige o CPF/CNPJ do consumidor: identifique o consumidor "
                                    "ou use a contingência off-line."));
      return false;
    }
  return ExecutarRelatando(envio);
}

bool TVAZaNFe::ExecutarRelatando(TNFeWebService& servico) {
  const bool resultado = servico.Executar();
  if (!resultado) GerarException(servico.Msg);
  return resultado;
}

// Sequence, environment, and from the loaded document its key, the author's
// CNPJ and, for a cancellation, the protocol (queried when the document has
// none).  False when the event's key is not among the loaded documents.
bool TVAZaNFe::CompletarEvento(TInfEvento& ev) {
  if (ev.nSeqEvento == 0) ev.nSeqEvento = 1;
  ev.tpAmb = Configuracoes().WebServices().Ambiente;
  if (NotasFiscais().Count() == 0) return true;
  const QString chave = ExtrairDigitos(ev.chNFe);
  NotaFiscal* nota = nullptr;
  if (chave.isEmpty()) {
    nota = &NotasFiscais().Items(0);
    ev.chNFe = nota->NumID();
  } else {
    for (int i = 0; i < NotasFiscais().Count() && !nota; ++i)
      if (NotasFiscais().Items(i).NumID() == chave) nota = &NotasFiscais().Items(i);
    if (!nota) {
      GerarException(QStringLiteral("Não existe NFe com a chave [") + chave + QStringLiteral("] carregada"));
      return false;
    }
  }
  if (ev.CNPJ.trimmed().isEmpty()) ev.CNPJ = nota->NFe().Emit.CNPJCPF;
  if (ev.tpEvento == TnfTpEvento::teCancelamento && ev.detEvento.nProt.trimmed().isEmpty()) {
    QString protocolo = nota->NFe().procNFe.nProt;
    if (protocolo.trimmed().isEmpty()) {
      if (!ConsultarChave(ev.chNFe)) GerarException(WebServices().Consulta().Msg);
      protocolo = WebServices().Consulta().Protocolo;
    }
    ev.detEvento.nProt = protocolo;
  }
  return true;
}

bool TVAZaNFe::Inutilizar(const QString& ACNPJ, const QString& AJustificativa, int AAno, int ASerie, int ANumInicial,
                          int ANumFinal) {
  return WebServices().Inutiliza(ACNPJ, AJustificativa, AAno, Configuracoes().Geral().ModeloDFCodigo(), ASerie,
                                 ANumInicial, ANumFinal);
}

bool TVAZaNFe::AdministrarCSC(const QString& ARaizCNPJ, TnfIndOperacao AIndOP, int AIdCSC,
                              const QString& ACodigoCSC) {
  TAdministrarCSCNFCe& servico = WebServices().AdministrarCSCNFCe();
  servico.RaizCNPJ = ARaizCNPJ;
  servico.indOP = AIndOP;
  servico.idCsc = AIdCSC;
  servico.codigoCsc = ACodigoCSC;
  return ExecutarRelatando(servico);
}

bool TVAZaNFe::DistribuicaoDFe(int AcUFAutor, const QString& ACNPJCPF, const QString& AultNSU, const QString& ANSU,
                               const QString& AchNFe) {
  TDistribuicaoDFe& servico = WebServices().DistribuicaoDFe();
  servico.cUFAutor = AcUFAutor;
  servico.CNPJCPF = ACNPJCPF;
  servico.ultNSU = AultNSU;
  servico.NSU = ANSU;
  servico.chNFe = AchNFe;
  return ExecutarRelatando(servico);
}

bool TVAZaNFe::DistribuicaoDFePorUltNSU(int AcUFAutor, const QString& ACNPJCPF, const QString& AultNSU) {
  return DistribuicaoDFe(AcUFAutor, ACNPJCPF, AultNSU, {}, {});
}

bool TVAZaNFe::DistribuicaoDFePorNSU(int AcUFAutor, const QString& ACNPJCPF, const QString& ANSU) {
  return DistribuicaoDFe(AcUFAutor, ACNPJCPF, {}, ANSU, {});
}

bool TVAZaNFe::DistribuicaoDFePorChaveNFe(int AcUFAutor, const QString& ACNPJCPF, const QString& AchNFe) {
  return DistribuicaoDFe(AcUFAutor, ACNPJCPF, {}, {}, AchNFe);
}
