// The referenced documents: an NF-e by its key, a paper note by its parts,
// and the rural producer's note.
#include "foundation/texto/numeros.h"
#include "invoicing/nfe/mapeamento_nfe_passos.h"
#include "nfe/model/estados.h"

void MapearReferenciasNFe(EstadoMapeamentoNFe& e) {
  TNFrefCollection& refs = e.nfe.Ide.NFref;
  for (const ReferenciaNotaNFe& r : e.nota.referencias) {
    TNFrefCollectionItem& item = refs.New();
    if (!r.chaAce.trimmed().isEmpty()) {
      item.refNFe = r.chaAce.trimmed();
      continue;
    }
    item.RefNF.cUF = ConverterUFCodigo(r.codUF);
    item.RefNF.AAMM = r.datEmi.toString(QStringLiteral("yyMM"));
    item.RefNF.CNPJ = r.cgc;
    item.RefNF.modelo = ConverterInteiro(r.mod);
    item.RefNF.serie = ConverterInteiro(r.ser);
    item.RefNF.nNF = r.codNotFis;
  }
  if (!e.nota.produtor) return;
  const ProdutorNotaNFe& p = *e.nota.produtor;
  TRefNFP& nfp = refs.New().RefNFP;
  nfp.cUF = ConverterUFCodigo(p.uf);
  nfp.AAMM = p.datEmi.toString(QStringLiteral("yyMM"));
  nfp.CNPJCPF = p.cgc;
  nfp.IE = p.insEst;
  nfp.modelo = p.mod;
  nfp.serie = ConverterInteiro(p.ser);
  nfp.nNF = p.numNot;
}
