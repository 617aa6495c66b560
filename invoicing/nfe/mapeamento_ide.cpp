// The identification group: numbers, dates, kinds, the contingency, the
// billing indicator (mapeamento_cobranca.cpp), the destination of the
// operation and the purpose.
#include <QTime>

#include "foundation/texto/numeros.h"
#include "invoicing/nfe/mapeamento_nfe_passos.h"
#include "nfe/model/estados.h"

namespace {

QDateTime SaidaEntradaIde(const EstadoMapeamentoNFe& e) {
  const NotaEntradaNFe& n = e.nota;
  const QDate dia = n.datSai.isValid() ? n.datSai : e.contexto.agora.date();
  const QString hora = n.horSai.trimmed();
  QTime t = QTime::fromString(hora, QStringLiteral("hh:mm"));
  if (hora.isEmpty() || hora == QStringLiteral(":") || !t.isValid()) t = e.contexto.agora.time();
  return QDateTime(dia, t);
}

void ContingenciaIde(EstadoMapeamentoNFe& e) {
  TIde& ide = e.nfe.Ide;
  const QDateTime& agora = e.contexto.agora;
  if (e.contexto.formaEmissao == TnfTipoEmissao::teSCAN) {
    ide.hSaiEnt = agora;
    ide.dhCont = QDateTime(agora.date(), QTime(0, 0));
    ide.xJust = QStringLiteral("Sistema da Receita Estudal está em manutenção. E o Scan foi ativado.");
  } else if (e.contexto.formaEmissao == TnfTipoEmissao::teOffLine) {
    ide.hSaiEnt = QDateTime(agora.date(), QTime::fromString(e.ajustes.horEntCon, QStringLiteral("hh:mm")));
    ide.dhCont = QDateTime(QDate::fromString(e.ajustes.datEntCon, QStringLiteral("dd/MM/yyyy")), QTime(0, 0));
    ide.xJust = e.ajustes.motEntCon;
  }
}

}  // namespace

void MapearIdentificacaoNFe(EstadoMapeamentoNFe& e) {
  const NotaEntradaNFe& n = e.nota;
  TNFe& nfe = e.nfe;
  TIde& ide = nfe.Ide;
  bool ok = false;
  nfe.infNFe.ID = QString::number(n.cod);
  ide.natOp = n.natOpe;
  ide.nNF = n.cod;
  ide.cNF = ConverterInteiro(n.codNumChaAce);
  ide.modelo = e.contexto.modelo;
  ide.serie = n.ser.trimmed().isEmpty() ? 1 : ConverterInteiro(n.ser);
  if (e.Nfce()) {
    ide.indFinal = TnfConsumidorFinal::cfConsumidorFinal;
    ide.indPres = TnfPresencaComprador::pcPresencial;
  } else {
    ide.indPres = StrToPresencaComprador(ok, e.contexto.indPres.left(1));
  }
  ContingenciaIde(e);
  ide.dEmi = e.Nfce() ? QDateTime(n.datEmi, e.contexto.agora.time()) : QDateTime(n.datEmi, QTime(0, 0));
  ide.dSaiEnt = SaidaEntradaIde(e);
  if (n.ent == 0) ide.tpNF = TnfTipoNFe::tnSaida;
  if (n.ent == 1) ide.tpNF = TnfTipoNFe::tnEntrada;
  ide.tpImp = e.Nfce() ? TnfTipoImpressao::tiNFCe
                       : StrToTipoImpressao(ok, QString::number(e.ajustes.danfe + 1));
  // The component's environment, so the document and the web service agree.
  ide.tpAmb = e.contexto.ambiente;
  MapearCobrancaNFe(e);
  ide.verProc = QStringLiteral("1.0.0.0");
  ide.cUF = ConverterUFCodigo(e.ajustes.ufWebService);
  ide.cMunFG = e.ajustes.codCidade;
}

void MapearDestinoOperacaoNFe(EstadoMapeamentoNFe& e) {
  if (e.Nfce()) return;
  const NotaEntradaNFe& n = e.nota;
  if (e.ajustes.ufWebService.toUpper() != n.uf.toUpper() && !n.cfop.startsWith(u'5'))
    e.nfe.Ide.idDest = n.uf == QStringLiteral("EX") ? TnfDestinoOperacao::doExterior
                                                    : TnfDestinoOperacao::doInterestadual;
}

void MapearFinalidadeNFe(EstadoMapeamentoNFe& e) {
  const NotaEntradaNFe& n = e.nota;
  TnfFinalidadeNFe& fin = e.nfe.Ide.finNFe;
  if (n.fin.trimmed().isEmpty()) {
    fin = n.finNotFisCfop == 4 ? TnfFinalidadeNFe::fnDevolucao : TnfFinalidadeNFe::fnNormal;
    return;
  }
  switch (ConverterInteiro(n.fin)) {
    case 2: fin = TnfFinalidadeNFe::fnComplementar; break;
    case 3: fin = TnfFinalidadeNFe::fnAjuste; break;
    case 4: fin = TnfFinalidadeNFe::fnDevolucao; break;
    default: fin = TnfFinalidadeNFe::fnNormal;
  }
}
