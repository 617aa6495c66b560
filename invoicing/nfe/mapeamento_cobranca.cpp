// Billing (invoice and instalments, the payment indicator), transport
// (freight mode, carrier, vehicle, volumes), the one payment entry and the
// export place.
#include <QTime>

#include "foundation/texto/filtros.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/preencher.h"
#include "invoicing/nfe/mapeamento_nfe_passos.h"
#include "nfe/model/enumerados_nfe.h"

namespace {

void TransportadorCobranca(const NotaEntradaNFe& n, TTransp& t) {
  t.Transporta.xNome = n.tra;
  t.Transporta.CNPJCPF = n.cgcTra;
  t.Transporta.IE = n.insEstTra;
  t.Transporta.xEnder = n.endTra;
  t.Transporta.xMun = n.cidTra;
  t.Transporta.UF = n.ufTra;
  t.veicTransp.placa = SomenteLetrasNumeros(n.pla.toUpper());
  t.veicTransp.UF = SomenteLetrasNumeros(n.ufPla.toUpper());
}

void VolumesCobranca(const NotaEntradaNFe& n, TTransp& t) {
  for (const VolumeNotaNFe& v : n.volumes) {
    TVolCollectionItem& vol = t.Vol.New();
    vol.qVol = v.qua;
    vol.esp = v.esp;
    vol.marca = v.mar;
    vol.nVol = v.num;
    vol.pesoB = v.pesBru;
    vol.pesoL = v.pesLiq;
  }
}

}  // namespace

void MapearCobrancaNFe(EstadoMapeamentoNFe& e) {
  const NotaEntradaNFe& n = e.nota;
  TIde& ide = e.nfe.Ide;
  ide.indPag = TnfIndicadorPagamento::ipNenhum;
  if (n.parcelas.empty()) return;
  TFat& fat = e.nfe.Cobr.Fat;
  fat.nFat = QString::number(n.cod);
  fat.vOrig = n.valLiq + n.valDes;
  fat.vDesc = n.valDes;
  fat.vLiq = n.valLiq;
  if (e.Nfce()) return;
  for (const ParcelaNotaNFe& p : n.parcelas) {
    TDupCollectionItem& dup = e.nfe.Cobr.Dup.New();
    dup.nDup = CompletarEsquerda(ConverterInteiro(p.num), QStringLiteral("000"));
    dup.dVenc = QDateTime(p.dat, QTime(0, 0));
    dup.vDup = p.val;
    ide.indPag = n.datEmi >= p.dat ? TnfIndicadorPagamento::ipVista : TnfIndicadorPagamento::ipPrazo;
  }
}

void MapearTransportePagamentoNFe(EstadoMapeamentoNFe& e) {
  const NotaEntradaNFe& n = e.nota;
  TTransp& t = e.nfe.Transp;
  bool ok = false;
  t.modFrete = e.Nfce() ? TnfModalidadeFrete::mfSemFrete : StrToModalidadeFrete(ok, n.sitFre.trimmed());
  TransportadorCobranca(n, t);
  TpagCollectionItem& pag = e.nfe.pag.New();
  const TnfFinalidadeNFe fin = e.nfe.Ide.finNFe;
  if (fin == TnfFinalidadeNFe::fnAjuste || fin == TnfFinalidadeNFe::fnDevolucao) {
    pag.tPag = TnfFormaPagamento::fpSemPagamento;
  } else {
    pag.tPag = TnfFormaPagamento::fpOutro;
    pag.vPag = n.valLiq;
  }
  if (n.uf == QStringLiteral("EX")) {
    e.nfe.exporta.UFSaidaPais = n.ufEmb;
    e.nfe.exporta.xLocExporta = n.locEmb;
  }
  VolumesCobranca(n, t);
}
