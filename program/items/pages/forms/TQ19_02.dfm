object Q19_02: TQ19_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '22 - Income - Other Income'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 0
  VertScrollBar.Margin = 2
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 50
    Text.Strings = (
      '<S12;T1>Item 22 - Other income<.>'
      ''
      'Choose the categories that your other income was from.')
  end
  object Cat1Btn: TColorButton
    Left = 8
    Top = 80
    Width = 30
    Height = 24
    AllowAllUp = True
    GroupIndex = 1
    Caption = 'N'
    Color = clWhite
    ColorDown = clRed
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
    OnClick = CategoryClick
  end
  object CatLbl1: TTextLbl
    Left = 48
    Top = 82
    Width = 410
    Height = 40
    Text.Strings = (
      'Category 1: lump sum payments in arrears')
  end
  object Cat2Btn: TColorButton
    Left = 8
    Top = 130
    Width = 30
    Height = 24
    AllowAllUp = True
    GroupIndex = 2
    Caption = 'N'
    Color = clWhite
    ColorDown = clRed
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
    OnClick = CategoryClick
  end
  object CatLbl2: TTextLbl
    Left = 48
    Top = 132
    Width = 410
    Height = 40
    Text.Strings = (
      'Category 1: other income, such as reimbursed tax-related or'
      'election expenses and payments to local council members')
  end
  object Cat4Btn: TColorButton
    Left = 8
    Top = 180
    Width = 30
    Height = 24
    AllowAllUp = True
    GroupIndex = 3
    Caption = 'N'
    Color = clWhite
    ColorDown = clRed
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
    OnClick = CategoryClick
  end
  object CatLbl3: TTextLbl
    Left = 48
    Top = 182
    Width = 410
    Height = 40
    Text.Strings = (
      'Category 2: lump sum payments in arrears')
  end
  object Cat8Btn: TColorButton
    Left = 8
    Top = 230
    Width = 30
    Height = 24
    AllowAllUp = True
    GroupIndex = 4
    Caption = 'N'
    Color = clWhite
    ColorDown = clRed
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
    OnClick = CategoryClick
  end
  object CatLbl4: TTextLbl
    Left = 48
    Top = 232
    Width = 410
    Height = 40
    Text.Strings = (
      'Category 2: other income')
  end
end
