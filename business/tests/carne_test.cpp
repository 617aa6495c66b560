// test-label: db
// The payment booklet: one band per instalment of each receivable, each
// carrying its own receivable's total, shown in the preview; a code that is
// not there ends the run with the damaged-base message.
#include <gtest/gtest.h>

#include <QFile>
#include <QPicture>

#include "business/relatorio_assistente.h"
#include "business/tests/banco_meu.h"
#include "foundation/erros.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "reports/engine/rsof1.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/saida_gravada.h"

namespace {

const char* const kLayoutCarne =
    "[Configuracao]\nVersao=2\n[Configuracoes]\nWidth=2100\nHeight=2970\nPageSize=9\n"
    "[pIniRel]\nHeight=0\n[pCabPag]\nHeight=20\n[pNiv1]\nHeight=20\n[pRodPag]\nHeight=20\n"
    "[Label_001]\nCaption=<<VlrTot>>\nParent=pNiv1\nFont.Name=Arial\nFont.Size=8\n";

class CarneTeste : public BancoMeu {
protected:
  void SetUp() override {
    BancoMeu::SetUp();
    if (HasFatalFailure()) return;
    SeparadorDecimal = u',';
    SeparadorMilhar = u'.';
    QFile f(pasta->Arquivo("ini/CarRec.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QString(kLayoutCarne).replace("\n", "\r\n").toUtf8());
    f.close();
    conexao->ExecSQL("insert into cidade (cod) values (1)");
    conexao->ExecSQL("insert into cliente (cod, codcid) values (1, 1)");
    conexao->ExecSQL("insert into receber (cod, codcli) values (1, 1), (2, 1)");
    conexao->ExecSQL("insert into parrec (cod, codrec, vlrpag) values (1, 1, 10), (2, 1, 20.5), (3, 2, 5)");
  }

  // The booklet's preview, read while it is shown: the texts of each page.
  QStringList Textos(const QString& codigos) {
    QStringList textos;
    dialogos.EsperarModal("RelSof1", [&textos, this](QWidget&) {
      paginas = static_cast<int>(RelSof1->Paginas().size());
      for (const QPicture& p : RelSof1->Paginas())
        for (const QString& l : SaidasGravadas::Ler(p)) {
          todas << l;
          if (l.startsWith("texto")) textos << l.section('"', 1, 1);
        }
      return static_cast<int>(mrCancel);
    });
    ImprimirCarne(codigos, PastaSistema + "\\ini\\CarRec.ini");
    return textos;
  }

  DialogosRoteiro dialogos;
  int paginas = -1;
  QStringList todas;
};

TEST_F(CarneTeste, CadaParcelaComOTotalDoSeuReceber) {
  const QStringList textos = Textos("1|2|");
  ASSERT_EQ(textos.size(), 3) << paginas << " páginas: " << todas.join(" / ").toStdString();
  EXPECT_EQ(textos[0].simplified(), "30,50");
  EXPECT_EQ(textos[1].simplified(), "30,50");
  EXPECT_EQ(textos[2].simplified(), "5,00");
  EXPECT_EQ(RelSof1, nullptr);
}

TEST_F(CarneTeste, ReceberAusenteAvisaEInterrompe) {
  dialogos.EsperarMensagem("Base de Dados Danificada", 1);
  EXPECT_THROW(ImprimirCarne("1|9|", PastaSistema + "\\ini\\CarRec.ini"), tMeuErro);
  ASSERT_FALSE(dialogos.Pedidos().empty());
  EXPECT_EQ(dialogos.Pedidos().back().texto, "Favor Reindexar");
  EXPECT_EQ(RelSof1, nullptr);
}

}  // namespace
