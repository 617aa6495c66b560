// The supplier of an imported XML, the duplicate question, the note's
// header and its totals.
#include <QDate>
#include <QVariant>

#include "business/sql_meu.h"
#include "foundation/db/resultado.h"
#include "foundation/mensagem.h"
#include "invoicing/imports/importacao_xml.h"
#include "invoicing/imports/larguras_tabela.h"
#include "nfe/model/nfe_documento.h"

namespace {
QVariant CodigoOuNuloXml(int cod) { return cod ? QVariant(cod) : QVariant(); }
}  // namespace

void ImportacaoXml::Fornecedor() { fornecedor_ = GravarFornecedorXml(nfe_); }

// Inside the transaction, on the supplier's row as written (locked): a note
// of this supplier and number that is there now goes in again only when the
// question before the transaction was answered "Sim"; one imported
// meanwhile at another workstation refuses the file.
bool ImportacaoXml::ConfirmarDuplicada() {
  if (duplicadaConfirmada_ || !NotaJaImportadaXml(fornecedor_.cod)) return true;
  Avisar(QStringLiteral("Nota Fiscal já importada"), QStringLiteral("A nota foi importada em outra estação."), 4);
  return false;
}

bool ImportacaoXml::NotaJaImportadaXml(int fornecedor) const {
  return ExecutarMeu(QStringLiteral("select 1 from notfis where codcli = $1 and cod = $2 limit 1"),
                     {fornecedor, nfe_.Ide.nNF})
             .Linhas() > 0;
}

// The links chosen in the dialogs, now that the supplier has its code.
void ImportacaoXml::GravarVinculosEscolhidos() {
  for (auto it = escolhidos_.cbegin(); it != escolhidos_.cend(); ++it)
    GravarVinculoProdutoXml(fornecedor_.cod, it.key(), it->codBar, it->cstIcm, it->cstIpi, it->cstPisCof);
}

void ImportacaoXml::Cabecalho() {
  const auto& f = fornecedor_;
  QString cid, uf, pai;
  int codPai = 0;
  const ResultadoPg cidade = ExecutarMeu(
      QStringLiteral("select coalesce(cid, ''), coalesce(uf, ''), coalesce(codpai, 0) from cidade where cod = $1"),
      {f.codCid});
  if (f.codCid && cidade.Linhas() > 0) {
    cid = TextoEm(cidade, 0, 0).trimmed();
    uf = TextoEm(cidade, 0, 1).trimmed();
    codPai = InteiroEm(cidade, 0, 2);
    const ResultadoPg pais = ExecutarMeu(QStringLiteral("select coalesce(pai, '') from pais where cod = $1"), {codPai});
    if (pais.Linhas() > 0) pai = TextoEm(pais, 0, 0).trimmed();
  }
  const QDate emissao = nfe_.Ide.dEmi.date();
  numero_ = nfe_.Ide.nNF;
  // The header's copies cut to the note's own columns; the supplier's access
  // key kept as the file has it, for the fiscal books.
  const LargurasTabela largura(QStringLiteral("notfis"));
  const auto texto = [&largura](const char* coluna, const QString& valor) {
    return largura.Cortar(QLatin1String(coluna), valor);
  };
  const QString chave = ChaveAcessoXml(nfe_);
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into notfis (cod, ser, mod, clifor, codcli, natope, cfop, ent, razsoc, cgc, insest, rua, "
                     "bai, cep, fon, datemi, cid, uf, codpai, pai, sitfre, proter, cgcemi, chaace) values ($1, $2, '55', "
                     "'F', $3, $4, $4, 1, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16, 0, 'T', $17, $18) "
                     "returning c"),
      {numero_, QStringLiteral("%1").arg(nfe_.Ide.serie, 3, 10, QLatin1Char('0')), f.cod, importacao_.cfop,
       texto("razsoc", f.raz), f.cgc, texto("insest", f.ins), texto("rua", f.rua), texto("bai", f.bai),
       f.cep.isEmpty() ? QVariant() : QVariant(f.cep), texto("fon", f.fon),
       emissao.isValid() ? QVariant(emissao) : QVariant(), cid.isEmpty() ? QVariant() : QVariant(texto("cid", cid)),
       uf.isEmpty() ? QVariant() : QVariant(uf), CodigoOuNuloXml(codPai),
       pai.isEmpty() ? QVariant() : QVariant(texto("pai", pai)), cgcEmi_,
       chave.isEmpty() ? QVariant() : QVariant(chave)});
  c_ = InteiroEm(r, 0, 0);
}

// The document's discount, freight and other totals are not read; the net
// value is the items plus the IPI added to the note.
void ImportacaoXml::Totais() {
  ExecutarMeu(QStringLiteral("update notfis set valbru = $2, valdes = 0, valliq = $3, valfre = 0, qua = $4, "
                             "valimp = $5 where c = $1"),
              {c_, totalItens_.TextoSimples(), (totalItens_ + totalIpi_).TextoSimples(), totalQua_.TextoSimples(),
               valImp_.TextoSimples()});
}
