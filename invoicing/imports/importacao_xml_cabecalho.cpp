// The supplier of an imported XML, the duplicate question, the note's
// header and its totals.
#include <QDate>
#include <QRegularExpression>
#include <QVariant>

#include "business/sql_meu.h"
#include "foundation/db/resultado.h"
#include "foundation/mensagem.h"
#include "foundation/texto/formatar.h"
#include "invoicing/imports/importacao_xml.h"
#include "invoicing/imports/larguras_tabela.h"
#include "nfe/model/nfe_documento.h"

namespace {
QVariant CodigoOuNuloXml(int cod) { return cod ? QVariant(cod) : QVariant(); }

// The CEP as its 8 digits, leading zeros kept ("01310100"); empty when the
// document has none.
// The document's 44-digit access key: its infNFe Id without "NFe", else the
// key of its protocol; empty when neither has 44 digits.
QString ChaveAcessoXml(const TNFe& nfe) {
  QString chave = nfe.infNFe.ID;
  chave.remove(QRegularExpression(QStringLiteral("[^0-9]")));
  if (chave.size() != 44) chave = nfe.procNFe.chNFe.trimmed();
  return chave.size() == 44 ? chave : QString();
}

QString CepXml(int cep) { return cep > 0 ? QStringLiteral("%1").arg(cep, 8, 10, QLatin1Char('0')) : QString(); }
}  // namespace

// Located by the formatted CNPJ; found, its code stays and the rest is
// overwritten from the issuer group; the city only when its IBGE code is
// registered.
void ImportacaoXml::Fornecedor() {
  const TEmit& emitente = nfe_.Emit;
  const TenderEmit& end = emitente.EnderEmit;
  auto& f = fornecedor_;
  f.cgc = FormatarCpfCnpj(emitente.CNPJCPF);
  const ResultadoPg achado =
      ExecutarMeu(QStringLiteral("select cod, coalesce(codcid, 0) from forneced where cgc = $1 order by cod limit 1"),
                  {f.cgc});
  f.cod = achado.Linhas() > 0 ? InteiroEm(achado, 0, 0) : 0;
  f.codCid = achado.Linhas() > 0 ? InteiroEm(achado, 0, 1) : 0;
  const ResultadoPg cidade =
      ExecutarMeu(QStringLiteral("select cod from cidade where codibg = $1 order by cod limit 1"), {end.cMun});
  if (cidade.Linhas() > 0) f.codCid = InteiroEm(cidade, 0, 0);
  // Every text cut to the supplier's columns: a long street or district
  // in someone else's file must not fail the whole file.
  const LargurasTabela largura(QStringLiteral("forneced"));
  f.raz = largura.Cortar(QStringLiteral("raz"), emitente.xNome);
  f.ins = largura.Cortar(QStringLiteral("ins"), emitente.IE);
  f.rua = largura.Cortar(QStringLiteral("rua"),
                         end.xLgr + QStringLiteral(", ") + end.nro + QStringLiteral(" - ") + end.xCpl);
  f.bai = largura.Cortar(QStringLiteral("bai"), end.xBairro);
  f.cep = CepXml(end.CEP);
  f.fon = largura.Cortar(QStringLiteral("fon"), end.fone);
  const QVariantList valores{f.cod, f.cgc, f.ins, f.raz, CodigoOuNuloXml(f.codCid), f.rua, f.bai,
                             f.cep.isEmpty() ? QVariant() : QVariant(f.cep), f.fon};
  if (f.cod) {
    // A document without CEP keeps the one the supplier has.
    ExecutarMeu(QStringLiteral("update forneced set cgc = $2, ins = $3, raz = $4, fan = $4, codcid = $5, rua = $6, "
                               "bai = $7, cep = coalesce($8, cep), fon = $9 where cod = $1"),
                valores);
    return;
  }
  const ResultadoPg novo =
      ExecutarMeu(QStringLiteral("insert into forneced (cgc, ins, raz, fan, codcid, rua, bai, cep, fon) "
                                 "values ($1, $2, $3, $3, $4, $5, $6, $7, $8) returning cod"),
                  valores.mid(1));
  f.cod = InteiroEm(novo, 0, 0);
}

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
