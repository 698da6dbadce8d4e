object Q19_01: TQ19_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '22 - Income - Other Income'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 0
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 290
    Text.Strings = (
      '<S12;T1>Item 22 - Other income<.>'
      ''
      'Did you receive any other income?'
      ''
      'Other income includes lump sum payments in arrears, reimbursed tax-related'
      'or election expenses, payments to local council members, and any other'
      'assessable income not shown at another item.')
  end
  object Image1: TImage
    Tag = 935
    Left = 60
    Top = 313
    Width = 36
    Height = 37
    Cursor = crHandPoint
    OnClick = Image1Click
  end
  object TextLbl2: TTextLbl
    Left = 105
    Top = 323
    Width = 353
    Height = 20
    Cursor = crHandPoint
    Text.Strings = (
      'For <T1>important information<.>, click on <T1>Stop Sign<.>')
    OnClick = Image1Click
  end
end
