// The NF-e and NFC-e road of a send: the listed notes prepared as the
// component's documents, archived, generated, sent in one batch, each one
// settled by its protocol, then printed and saved as PDF.
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <algorithm>
#include <optional>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/transacao.h"
#include "foundation/geral/transacao_gravacao.h"
#include "foundation/mensagem.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/nfe/arquivo_envio.h"
#include "invoicing/nfe/conselho_envio.h"
#include "invoicing/nfe/enviar_nota.h"
#include "invoicing/nfe/imprimir_envio.h"
#include "invoicing/nfe/reparo_certificado.h"
#include "nfe/model/configuracoes_nfe.h"
#include "nfe/services/componente_nfe.h"
#include "nfe/services/notas_fiscais.h"
#include "nfe/services/servicos_nfe.h"
#include "nfe/services/webservices_nfe.h"

namespace {

const QString CabecalhoEletronica = QStringLiteral("Erro ao Enviar a Nota Fiscal");

QString ChaveDocumentoEnvio(const NotaFiscal& nota) {
  QString id = nota.NumID();
  if (id.startsWith(QLatin1String("NFe"))) id.remove(0, 3);
  return id;
}

ContextoConselho ContextoEnvio(FormNotaFiscal& f) {
  ContextoConselho c;
  c.bai = f.p->FieldByName(QStringLiteral("Bai"))->AsString();
  c.rua = f.p->FieldByName(QStringLiteral("Rua"))->AsString();
  c.fon = f.p->FieldByName(QStringLiteral("Fon"))->AsString();
  if (f.qIte->Active())
    for (f.qIte->First(); !f.qIte->Eof(); f.qIte->Next())
      c.itens.emplace_back(f.qIte->FieldByName(QStringLiteral("Mer"))->AsString(),
                           f.qIte->FieldByName(QStringLiteral("Ncm"))->AsString());
  return c;
}

bool LocalizarNotaEnvio(FormNotaFiscal& f, const QString& campo, int valor) {
  return (!f.p->IsEmpty() && f.p->FieldByName(campo)->AsInteger() == valor) || f.p->Locate(campo, valor);
}

bool ArquivoJaExisteEnvio(FormNotaFiscal& f, TNotasFiscais& notas) {
  for (int i = 0; i < notas.Count(); ++i) {
    if (!QFile::exists(ArquivoXmlEnvio(f.vPasNot, ChaveDocumentoEnvio(notas.Items(i))))) continue;
    AvisarXmlJaExisteEnvio();
    return true;
  }
  return false;
}

void GravarDocumentoEnvio(FormNotaFiscal& f, NotaFiscal& nota) {
  nota.GravarXML(NomeXmlEnvio(f.vPasNot, ChaveDocumentoEnvio(nota)), PastaXmlEnvio(f.vPasNot));
}

// The form closes once the send has ended, for the new certificate to
// take effect.
void FecharAposReparoEnvio(FormNotaFiscal& f) { QMetaObject::invokeMethod(&f, "close", Qt::QueuedConnection); }

// The documents generated (their keys exist from here on); false when the
// component refused (the advice shown).
bool GerarDocumentosEnvio(FormNotaFiscal& f) {
  try {
    f.VAZaNFe1->NotasFiscais().GerarNFe();
    return true;
  } catch (const std::exception& e) {
    const Conselho c = ConselhoGeracao(QString::fromUtf8(e.what()), ContextoEnvio(f));
    const bool fechar = c.reparoCertificado && RepararCertificadoNota(f);
    ExibirMensagem(CabecalhoEletronica, c.texto, 1, 1);
    if (fechar) FecharAposReparoEnvio(f);
    return false;
  }
}

// Why a listed note, as stored now, may not be sent; nothing when it may.
// lidaEmProcesso: the window read it already in process (an interrupted
// send, its protocol queried just before): sent again as it is.  In
// process only now, another workstation is sending it.
std::optional<RecusaNaTransacao> RecusaEnvioBloqueada(const EstadoNota& e, const QString& numero,
                                                      bool lidaEmProcesso) {
  const QString nota = QStringLiteral("A Nota Fiscal ") + numero;
  switch (e.sitNfe) {
    case 1:
      if (lidaEmProcesso) return std::nullopt;
      return RecusaNaTransacao(QStringLiteral("Nota Fiscal em processo"),
                               nota + QStringLiteral(" está sendo enviada em outra estação. Nota Fiscal em processo, "
                                                     "favor enviar novamente para verificar o status da nota."));
    case 3:
      return RecusaNaTransacao(QStringLiteral("Nota Fiscal Eletrônica Autorizada"),
                               nota + QStringLiteral(" já foi enviada para Receita Estadual em outra estação e não "
                                                     "será enviada novamente."));
    case 5:
      return RecusaNaTransacao(QStringLiteral("Nota Fiscal Eletrônica Cancelada"),
                               nota + QStringLiteral(" foi cancelada em outra estação e não será enviada."));
    case 6:
      return RecusaNaTransacao(QStringLiteral("Nota Fiscal Eletrônica Denegada"),
                               nota + QStringLiteral(" foi denegada em outra estação e não será enviada."));
    case 7:
      return RecusaNaTransacao(QStringLiteral("Nota Fiscal Off-Line"),
                               nota + QStringLiteral(" foi emitida off-line em outra estação, favor enviar "
                                                     "novamente para transmitir o XML arquivado."));
    default:
      return std::nullopt;
  }
}

// The listed notes locked (code order) and marked as being sent in one
// transaction, each decided again as stored now: a note authorised,
// cancelled, denied, emitted off-line or being sent at another workstation
// since it was listed is not sent again (an answer of duplicity would
// otherwise mark it refused and take its archive file).  Then each
// document archived.  lidaEmProcesso: the send began on a note read in
// process.  Nothing when the send goes on; otherwise its result (a note
// gone, or refused), told after the rollback.
std::optional<ResultadoEnvio> ArquivarDocumentosEnvio(FormNotaFiscal& f, const QStringList& lista,
                                                      bool lidaEmProcesso) {
  QList<int> codigos;
  for (const QString& c : lista) {
    if (!LocalizarNotaEnvio(f, QStringLiteral("c"), c.toInt())) {
      ExibirMensagem(QStringLiteral("Nota gerada não encontrada"),
                     QStringLiteral("O sistema não encontrou a nota que foi gerada"), 1, 1);
      return ResultadoEnvio::Falhou;
    }
    codigos << c.toInt();
  }
  std::sort(codigos.begin(), codigos.end());
  std::optional<RecusaNaTransacao> recusa;
  ResultadoEnvio resultado = ResultadoEnvio::Recusada;
  {
    TransacaoGuarda t;
    for (int c : codigos) {
      const std::optional<EstadoNota> e = f.EstadoNotaBloqueada(c);
      if (!e) {
        resultado = ResultadoEnvio::Falhou;
        recusa = RecusaNaTransacao(QStringLiteral("Nota gerada não encontrada"),
                                   QStringLiteral("O sistema não encontrou a nota que foi gerada"));
        break;
      }
      const QString numero =
          TextoEm(ExecutarMeu(QStringLiteral("select coalesce(cod::text, '') from notfis where c = $1"), {c}), 0, 0);
      recusa = RecusaEnvioBloqueada(*e, numero, lidaEmProcesso);
      if (recusa) break;
    }
    if (!recusa) {
      ExecutarMeu(QStringLiteral("update notfis set imp = 0, sitnfe = 1, can = 0 where c = any($1::integer[])"),
                  {VetorPg(codigos)});
      t.Confirmar();
    }
  }
  f.p->Refresh();
  // The send goes on from the last listed note, where the marks left it.
  LocalizarNotaEnvio(f, QStringLiteral("c"), lista.last().toInt());
  if (recusa) {
    recusa->Mostrar();
    return resultado;
  }
  TNotasFiscais& notas = f.VAZaNFe1->NotasFiscais();
  for (int i = 0; i < notas.Count(); ++i) GravarDocumentoEnvio(f, notas.Items(i));
  return std::nullopt;
}

// A document refused by the authority marks its note refused, the note
// locked first: one authorised, cancelled, denied or emitted off-line at
// another workstation meanwhile (the refusal then being of duplicity)
// keeps its status and its archive file.  True when marked.
bool MarcarRecusadaEnvio(FormNotaFiscal& f) {
  const int c = f.p->FieldByName(QStringLiteral("c"))->AsInteger();
  bool marcada = false;
  {
    TransacaoGuarda t;
    const std::optional<EstadoNota> e = f.EstadoNotaBloqueada(c);
    if (e && e->sitNfe != 3 && e->sitNfe != 5 && e->sitNfe != 6 && e->sitNfe != 7) {
      ExecutarMeu(QStringLiteral("update notfis set imp = 0, sitnfe = 2, can = 0 where c = $1"), {c});
      t.Confirmar();
      marcada = true;
    }
  }
  f.p->Refresh();
  LocalizarNotaEnvio(f, QStringLiteral("c"), c);
  return marcada;
}

// Settles one document; true when it was authorised.  A document emitted
// off-line is only settled by an authorisation or a denial: otherwise it
// stays off-line with its archive file, to be sent again.
bool AssentarDocumentoEnvio(FormNotaFiscal& f, NotaFiscal& nota, int cStatLote, bool offLine = false) {
  if (!LocalizarNotaEnvio(f, QStringLiteral("Cod"), nota.NFe().Ide.nNF)) return false;
  const DesfechoDocumentoEnvio d = DesfechoDocumento(nota.cStat(), nota.Confirmada(), cStatLote);
  const QString cod = f.p->FieldByName(QStringLiteral("Cod"))->AsString();
  const QString texto = TextoStatusEnvio(cStatLote, nota.cStat());
  if (d.desfecho != DesfechoEnvio::Autorizada) RegistrarLogEnvio(QStringLiteral("Alertas 2"), cod, texto);
  if (d.semProtocolo) RegistrarLogEnvio(QStringLiteral("Alertas 4"), cod, texto);
  if (offLine && d.desfecho != DesfechoEnvio::Autorizada && d.desfecho != DesfechoEnvio::Denegada) return false;
  switch (d.desfecho) {
    case DesfechoEnvio::Denegada:
      f.MudaStatusNotFis(1, 6, 1);
      GravarDocumentoEnvio(f, nota);
      return false;
    case DesfechoEnvio::Autorizada:
      f.MudaStatusNotFis(1, 3, 0);
      GravarDocumentoEnvio(f, nota);
      RegistrarAutorizadaEnvio(cod, texto);
      return true;
    case DesfechoEnvio::Recusada:
      if (MarcarRecusadaEnvio(f)) QFile::remove(ArquivoXmlEnvio(f.vPasNot, ChaveDocumentoEnvio(nota)));
      return false;
    case DesfechoEnvio::Inalterada:
      GravarDocumentoEnvio(f, nota);
      return false;
  }
  return false;
}

// The batch send; false when it raised (the advice shown or held, and the
// note marked as failed unless it was emitted off-line).
bool TransmitirEnvio(FormNotaFiscal& f, QString& guardado, bool offLine = false) {
  try {
    f.VAZaNFe1->WebServices().Envia(QStringLiteral("0"), false, false);
    return true;
  } catch (const std::exception& e) {
    const Conselho c = ConselhoEnvio(QString::fromUtf8(e.what()), ContextoEnvio(f));
    if (c.reparoCertificado && RepararCertificadoNota(f)) FecharAposReparoEnvio(f);
    if (c.forma == Conselho::Forma::Caixa) ExibirMensagem(CabecalhoEletronica, c.texto, 1, 1);
    if (c.forma == Conselho::Forma::Guardado) guardado = c.texto;
    if (!offLine) MarcarRecusadaEnvio(f);
    return false;
  }
}

// The archive file of a note emitted off-line.  The key on the form is built
// with the normal emission type; the archived document's key differs from it
// in that digit and in the check digit only.  Empty when not exactly one
// file answers.
QString ArquivoXmlOffLine(FormNotaFiscal& f) {
  const QString chave = ChaveArquivadaOutraEmissao(f.vPasNot, f.eChaAceNfe->text());
  return chave.isEmpty() ? QString() : ArquivoXmlEnvio(f.vPasNot, chave);
}

// Settles the sent documents, prints the authorised ones and shows the
// held advice; Enviada when every document was authorised.
ResultadoEnvio ConcluirEnvio(FormNotaFiscal& f, bool todas, const QString& guardado, bool offLine) {
  TNotasFiscais& notas = f.VAZaNFe1->NotasFiscais();
  const int cStatLote = f.VAZaNFe1->WebServices().Enviar().cStat;
  for (int i = 0; i < notas.Count(); ++i)
    if (!AssentarDocumentoEnvio(f, notas.Items(i), cStatLote, offLine)) todas = false;
  ImprimirDocumentosEnvio(f, false);
  if (!guardado.isEmpty()) ExibirMensagem(CabecalhoEletronica, guardado, 1, 1);
  return todas ? ResultadoEnvio::Enviada : ResultadoEnvio::Falhou;
}

}  // namespace

// A note emitted off-line, sent later: its archived document goes as it was
// signed then (the DANFE printed at the emission shows it), never made
// again.
ResultadoEnvio EnviarNotaOffLineArquivada(FormNotaFiscal& f) {
  if (f.p->Editando()) f.p->Post();
  TNotasFiscais& notas = f.VAZaNFe1->NotasFiscais();
  notas.Clear();
  const QString arquivo = ArquivoXmlOffLine(f);
  if (arquivo.isEmpty()) {
    ExibirMensagem(CabecalhoEletronica, QStringLiteral("XML não encontrado, cancele essa nota e gere outra"), 1, 1);
    return ResultadoEnvio::Recusada;
  }
  notas.LoadFromFile(arquivo, false);
  if (!f.ConferirCertificadoEnvio()) return ResultadoEnvio::Falhou;
  QString guardado;
  const bool enviada = TransmitirEnvio(f, guardado, true);
  return ConcluirEnvio(f, enviada, guardado, true);
}

ResultadoEnvio EnviarNotaFiscalEletronica(FormNotaFiscal& f, const QString& chaves, bool lidaEmProcesso) {
  if (!f.PrepararComponente(chaves)) return ResultadoEnvio::Falhou;
  if (!f.ConferirCertificadoEnvio()) return ResultadoEnvio::Falhou;
  TNotasFiscais& notas = f.VAZaNFe1->NotasFiscais();
  // The documents' keys, which name their archive files, exist once they
  // are generated: the archive check follows the generation.
  if (!GerarDocumentosEnvio(f)) return ResultadoEnvio::Falhou;
  if (ArquivoJaExisteEnvio(f, notas)) return ResultadoEnvio::Recusada;
  const QStringList lista = chaves.split(u';', Qt::SkipEmptyParts);
  if (const std::optional<ResultadoEnvio> r = ArquivarDocumentosEnvio(f, lista, lidaEmProcesso)) return *r;
  if (f.VAZaNFe1->Configuracoes().Geral().FormaEmissao == TnfTipoEmissao::teOffLine) {
    // Every listed note is emitted off-line, so none is later taken as lost.
    for (const QString& c : lista)
      if (LocalizarNotaEnvio(f, QStringLiteral("c"), c.toInt())) f.MudaStatusNotFis(1, 7, 0);
    ImprimirDocumentosEnvio(f, true);
    return ResultadoEnvio::Enviada;
  }
  QString guardado;
  const bool enviada = TransmitirEnvio(f, guardado);
  return ConcluirEnvio(f, enviada, guardado, false);
}
