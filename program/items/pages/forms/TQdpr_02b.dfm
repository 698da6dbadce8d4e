object Qdpr_02b: TQdpr_02b
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Depreciation'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 1164
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TitleLbl: TTextLbl
    Left = 8
    Top = 4
    Width = 450
    Height = 20
    Text.Strings = (
      '<S12;T1>Depreciation - low-value pool worksheet summary<.>')
  end
  object SummaryLbl: TTextLbl
    Left = 8
    Top = 32
    Width = 450
    Height = 275
    Text.Strings = (
      '<AL;y15;X10>Reduced cost of low-value plant (LVP)  (O):<AR;X420;V1101>'
      '<AL;y15;X10>Add opening balance of low value pool  (B):<AR;X420;V1105>'
      '<AL;y15;X10>Total reduced cost of LVP (O+B)  (C):<AR;X420;V1106>'
      '<AL;y15;X10>Depreciation of LVP (Cx37.5%)  (D):<AR;X420;V1107>'
      '<AL;y15;X10>Reduced cost of low-cost plant (LCP)  (E):<AR;X420;V1103>'
      '<AL;y15;X10>Depreciation of LCP (Ex18.75%)  (F):<AR;X420;V1108>'
      '<AL;y15;X10>Total depreciation deduction (F+D)  (G):<AR;X420;V1109>'
      '<AL;y15;X10>Sum of reduced termination values  (H):<AR;X420;V1104>'
      '<AL;y15;X10>Closing balance of low value pool (C+E-G-H)  (P):<AR;X420;V1110>')
    OnScreenTag = SummaryLblScreenTag
  end
  object DoNotDeleteEdit: TTaxEdit
    Left = 400
    Top = 4
    Width = 40
    Height = 21
    TabOrder = 0
    Text = 'DO NOT DELETE'
    Visible = False
  end
end
