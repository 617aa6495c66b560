#include "nfe/services/evento_nfe.h"

#include "nfe/model/chave_acesso.h"
#include "nfe/model/datas_xml.h"
#include "nfe/model/documentos_nfe.h"
#include "nfe/model/estados.h"
#include "nfe/model/fuso_horario.h"
#include "nfe/model/rotinas_texto.h"
#include "nfe/services/mensagem_nfe.h"

namespace {
using Tipo = TnfTipoCampo;
using Ev = TnfTpEvento;

const QString ConteudoInvalidoEvento = QStringLiteral("Conteúdo inválido");

// The date-time as written with the offset of the state of the IBGE code
// (90 and 91 are the Federal District).
QString DataHoraComFusoEvento(const QDateTime& dh, int codigoUF) {
  return FormatarDataHoraXml(dh) + RetornaFusoHorarioUF(CodigoIBGEParaUF(codigoUF), dh);
}

bool ManifestacaoDestinatario(Ev t) {
  return t == Ev::teManifDestConfirmacao || t == Ev::teManifDestCiencia || t == Ev::teManifDestDesconhecimento ||
         t == Ev::teManifDestOperNaoRealizada;
}
}  // namespace

bool TEventoNFe::GerarXML() {
  IniciarGerador(Gerador);
  Gerador.wGrupo(QStringLiteral("envEvento ") + NameSpaceNFe() + QStringLiteral(" versao=\"") + Versao + u'"');
  Gerador.wCampo(Tipo::tcInt, QStringLiteral("HP03"), QStringLiteral("idLote"), 1, 15, 1, idLote,
                 QStringLiteral("Numero do Lote"));
  for (TInfEventoCollectionItem& item : Evento) GerarEvento(item);
  Gerador.wGrupo(QStringLiteral("/envEvento"));
  return GeradorSemAlertas(Gerador);
}

void TEventoNFe::GerarEvento(TInfEventoCollectionItem& item) {
  TInfEvento& ev = item.InfEvento;
  const QString chave = ExtrairDigitos(ev.chNFe);
  ev.id = QStringLiteral("ID") + ev.TipoEvento() + chave + QString::asprintf("%.2d", ev.nSeqEvento);
  const QString modelo = chave.mid(20, 2);
  Gerador.wGrupo(QStringLiteral("evento ") + NameSpaceNFe() + QStringLiteral(" versao=\"") + Versao + u'"');
  Gerador.wGrupo(QStringLiteral("infEvento Id=\"") + ev.id + u'"');
  if (ev.id.size() < 54)
    Gerador.wAlerta(QStringLiteral("HP07"), QStringLiteral("ID"), {}, QStringLiteral("ID de Evento inválido"));
  GerarCamposComuns(ev);
  Gerador.wGrupo(QStringLiteral("detEvento versao=\"") + Versao + u'"');
  Gerador.wCampo(Tipo::tcStr, QStringLiteral("HP19"), QStringLiteral("descEvento"), 4, 60, 1, ev.DescEvento());
  GerarDetalhe(ev, modelo);
  Gerador.wGrupo(QStringLiteral("/detEvento"));
  Gerador.wGrupo(QStringLiteral("/infEvento"));
  AnexarAssinatura(Gerador, item.signature);
  Gerador.wGrupo(QStringLiteral("/evento"));
}

void TEventoNFe::GerarCamposComuns(const TInfEvento& ev) {
  const int orgao = ev.cOrgao();
  Gerador.wCampo(Tipo::tcInt, QStringLiteral("HP08"), QStringLiteral("cOrgao"), 1, 2, 1, orgao);
  Gerador.wCampo(Tipo::tcStr, QStringLiteral("HP09"), QStringLiteral("tpAmb"), 1, 1, 1, TipoAmbienteToStr(ev.tpAmb),
                 QStringLiteral("Identificação do Ambiente"));
  GerarCNPJouCPF(QStringLiteral("HP10"), QStringLiteral("HP11"), ev.CNPJ);
  Gerador.wCampo(Tipo::tcStr, QStringLiteral("HP12"), QStringLiteral("chNFe"), 44, 44, 1, ev.chNFe,
                 QStringLiteral("Chave do DFe"));
  if (!VerificarChaveAcesso(ev.chNFe))
    Gerador.wAlerta(QStringLiteral("HP12"), QStringLiteral("chNFe"), QStringLiteral("Chave do DFe"),
                    QStringLiteral("Chave de NFe inválida"));
  Gerador.wCampo(Tipo::tcStr, QStringLiteral("HP13"), QStringLiteral("dhEvento"), 1, 50, 1,
                 DataHoraComFusoEvento(ev.dhEvento, orgao));
  Gerador.wCampo(Tipo::tcInt, QStringLiteral("HP14"), QStringLiteral("tpEvento"), 6, 6, 1, ev.TipoEvento());
  Gerador.wCampo(Tipo::tcInt, QStringLiteral("HP15"), QStringLiteral("nSeqEvento"), 1, 2, 1, ev.nSeqEvento);
  Gerador.wCampo(Tipo::tcStr, QStringLiteral("HP16"), QStringLiteral("verEvento"), 1, 4, 1, Versao);
}

void TEventoNFe::GerarDetalhe(const TInfEvento& ev, const QString& modelo) {
  const TDetEvento& det = ev.detEvento;
  switch (ev.tpEvento) {
    case Ev::teCCe:
      Gerador.wCampo(Tipo::tcStr, QStringLiteral("HP20"), QStringLiteral("xCorrecao"), 15, 1000, 1, det.xCorrecao);
      Gerador.wCampo(Tipo::tcStr, QStringLiteral("HP20a"), QStringLiteral("xCondUso"), 1, 5000, 1, det.xCondUso());
      return;
    case Ev::teCancelamento:
      Gerador.wCampo(Tipo::tcStr, QStringLiteral("HP20"), QStringLiteral("nProt"), 15, 15, 1, det.nProt);
      Gerador.wCampo(Tipo::tcStr, QStringLiteral("HP21"), QStringLiteral("xJust"), 15, 255, 1, det.xJust);
      return;
    case Ev::teCancSubst:
      Gerador.wCampo(Tipo::tcInt, QStringLiteral("HP20"), QStringLiteral("cOrgaoAutor"), 1, 2, 1, det.cOrgaoAutor);
      Gerador.wCampo(Tipo::tcInt, QStringLiteral("HP21"), QStringLiteral("tpAutor"), 1, 1, 1, 1);
      Gerador.wCampo(Tipo::tcStr, QStringLiteral("HP22"), QStringLiteral("verAplic"), 1, 20, 1, det.verAplic);
      Gerador.wCampo(Tipo::tcStr, QStringLiteral("HP23"), QStringLiteral("nProt"), 15, 15, 1, det.nProt);
      Gerador.wCampo(Tipo::tcStr, QStringLiteral("HP30"), QStringLiteral("xJust"), 15, 255, 1, det.xJust);
      Gerador.wCampo(Tipo::tcStr, QStringLiteral("HP31"), QStringLiteral("chNFeRef"), 44, 44, 1, det.chNFeRef,
                     QStringLiteral("Chave do DFe"));
      if (!VerificarChaveAcesso(det.chNFeRef))
        Gerador.wAlerta(QStringLiteral("HP31"), QStringLiteral("chNFeRef"), QStringLiteral("Chave do DFe"),
                        QStringLiteral("Chave de NFe Refenciada inválida"));
      return;
    case Ev::teEPECNFe:
      Gerador.wCampo(Tipo::tcInt, QStringLiteral("P20"), QStringLiteral("cOrgaoAutor"), 1, 2, 1, det.cOrgaoAutor);
      Gerador.wCampo(Tipo::tcStr, QStringLiteral("P21"), QStringLiteral("tpAutor"), 1, 1, 1,
                     TipoAutorToStr(det.tpAutor));
      Gerador.wCampo(Tipo::tcStr, QStringLiteral("P22"), QStringLiteral("verAplic"), 1, 20, 1, det.verAplic);
      Gerador.wCampo(Tipo::tcStr, QStringLiteral("P23"), QStringLiteral("dhEmi"), 1, 50, 1,
                     DataHoraComFusoEvento(det.dhEmi, det.cOrgaoAutor));
      Gerador.wCampo(Tipo::tcStr, QStringLiteral("P24"), QStringLiteral("tpNF"), 1, 1, 1, TipoNFeToStr(det.tpNF));
      Gerador.wCampo(Tipo::tcStr, QStringLiteral("P25"), QStringLiteral("IE"), 2, 14, 1, det.IE);
      GerarDestinatarioEPEC(det, modelo);
      return;
    case Ev::tePedProrrog1:
    case Ev::tePedProrrog2:
      Gerador.wCampo(Tipo::tcStr, QStringLiteral("P19"), QStringLiteral("nProt"), 15, 15, 1, det.nProt);
      GerarItensPedido(det);
      return;
    case Ev::teCanPedProrrog1:
    case Ev::teCanPedProrrog2:
      Gerador.wCampo(Tipo::tcStr, QStringLiteral("P19"), QStringLiteral("idPedidoCancelado"), 54, 54, 1,
                     det.idPedidoCancelado);
      Gerador.wCampo(Tipo::tcStr, QStringLiteral("P20"), QStringLiteral("nProt"), 15, 15, 1, det.nProt);
      return;
    case Ev::teManifDestOperNaoRealizada:
      Gerador.wCampo(Tipo::tcStr, QStringLiteral("HP21"), QStringLiteral("xJust"), 15, 255, 1, det.xJust);
      return;
    default:
      return;
  }
}

void TEventoNFe::GerarItensPedido(const TDetEvento& det) {
  for (const TitemPedidoCollectionItem& item : det.itemPedido) {
    Gerador.wGrupo(QStringLiteral("itemPedido numItem=\"") + QString::number(item.numItem) + u'"');
    Gerador.wCampo(Tipo::tcDe2, QStringLiteral("P22"), QStringLiteral("qtdeItem"), 1, 15, 1, item.qtdeItem,
                   QStringLiteral("***"));
    Gerador.wGrupo(QStringLiteral("/itemPedido"));
  }
}

bool DestinatarioEPECIdentificado(const TDestinatario& dest) {
  return !dest.UF.isEmpty() && (!dest.CNPJCPF.isEmpty() || !dest.idEstrangeiro.isEmpty());
}

// Model 55 always carries the recipient with its values; any other model
// only a recipient that is given, and the two totals outside it.
void TEventoNFe::GerarDestinatarioEPEC(const TDetEvento& det, const QString& modelo) {
  const TDestinatario& dest = det.dest;
  if (modelo == u"55") {
    Gerador.wGrupo(QStringLiteral("dest"));
    GerarIdentificacaoDestinatario(dest);
    if (!dest.IE.isEmpty())
      Gerador.wCampo(Tipo::tcStr, QStringLiteral("P31"), QStringLiteral("IE"), 2, 14, 1, dest.IE);
    Gerador.wCampo(Tipo::tcDe2, QStringLiteral("P32"), QStringLiteral("vNF"), 1, 15, 1, det.vNF,
                   QStringLiteral("Valor Total do DF-e"));
    Gerador.wCampo(Tipo::tcDe2, QStringLiteral("P33"), QStringLiteral("vICMS"), 1, 15, 1, det.vICMS,
                   QStringLiteral("Valor do ICMS"));
    Gerador.wCampo(Tipo::tcDe2, QStringLiteral("P34"), QStringLiteral("vST"), 1, 15, 1, det.vST,
                   QStringLiteral("Valor TOTAL Icms substituição Tributária"));
    Gerador.wGrupo(QStringLiteral("/dest"));
    return;
  }
  if (DestinatarioEPECIdentificado(dest)) {
    Gerador.wGrupo(QStringLiteral("dest"));
    GerarIdentificacaoDestinatario(dest);
    Gerador.wGrupo(QStringLiteral("/dest"));
  }
  Gerador.wCampo(Tipo::tcDe2, QStringLiteral("P32"), QStringLiteral("vNF"), 1, 15, 1, det.vNF,
                 QStringLiteral("Valor Total do DF-e"));
  Gerador.wCampo(Tipo::tcDe2, QStringLiteral("P33"), QStringLiteral("vICMS"), 1, 15, 1, det.vICMS,
                 QStringLiteral("Valor do ICMS"));
}

// UF, then the foreign identifier (abroad or given), else CPF or CNPJ by
// the number of digits.
void TEventoNFe::GerarIdentificacaoDestinatario(const TDestinatario& dest) {
  Gerador.wCampo(Tipo::tcStr, QStringLiteral("P27"), QStringLiteral("UF"), 2, 2, 1, dest.UF);
  if (!dest.idEstrangeiro.isEmpty() || dest.UF == u"EX") {
    Gerador.wCampo(Tipo::tcStr, QStringLiteral("P30"), QStringLiteral("idEstrangeiro"), 5, 20, 1,
                   dest.idEstrangeiro);
    return;
  }
  GerarCNPJouCPF(QStringLiteral("P28"), QStringLiteral("P29"), dest.CNPJCPF);
}

// CNPJ for 14 digits, CPF for 11, each with its check; nothing for any
// other length.
void TEventoNFe::GerarCNPJouCPF(const QString& idCNPJ, const QString& idCPF, const QString& documento) {
  const QString doc = ExtrairDigitos(documento);
  const bool cnpj = doc.size() == 14;
  if (!cnpj && doc.size() != 11) return;
  const QString id = cnpj ? idCNPJ : idCPF;
  const QString tag = cnpj ? QStringLiteral("CNPJ") : QStringLiteral("CPF");
  const QString descricao = cnpj ? QStringLiteral("CNPJ(MF)") : QStringLiteral("CPF");
  Gerador.wCampo(Tipo::tcStr, id, tag, doc.size(), doc.size(), 1, doc, descricao);
  if (!(cnpj ? VerificarCNPJ(doc) : VerificarCPF(doc))) Gerador.wAlerta(id, tag, descricao, ConteudoInvalidoEvento);
}

QString TEventoNFe::ObterNomeArquivo(TnfTpEvento tpEvento) const {
  const QString lote = QString::number(idLote);
  switch (tpEvento) {
    case Ev::teCCe: return lote + QStringLiteral("-cce.xml");
    case Ev::teCancelamento:
    case Ev::teCancSubst: return lote + QStringLiteral("-can-eve.xml");
    case Ev::teEPECNFe: return Evento.Items(0).InfEvento.chNFe + QStringLiteral("-ped-epec.xml");
    case Ev::tePedProrrog1:
    case Ev::tePedProrrog2: return Evento.Items(0).InfEvento.chNFe + QStringLiteral("-ped-prorr.xml");
    case Ev::teCanPedProrrog1:
    case Ev::teCanPedProrrog2: return Evento.Items(0).InfEvento.chNFe + QStringLiteral("-can-prorr.xml");
    default:
      if (ManifestacaoDestinatario(tpEvento)) return lote + QStringLiteral("-man-des.xml");
      throw EventoException(QStringLiteral("Obter nome do arquivo de Evento não Implementado!"));
  }
}
