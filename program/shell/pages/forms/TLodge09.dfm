object Lodge09: TLodge09
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Non-lodgment Advice'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 983
  VertScrollBar.Margin = 2
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 240
    Font.Name = 'Arial'
    Font.Height = -12
    Text.Strings = (
      'If you received <C12;J288>Child Support<.> during 2000-2001, complete'
      'the following details.'
      ''
      ''
      '<X20;T1>Commonwealth child support office (CSO)'
      'reference number:<.;L12>'
      ''
      ''
      '<L10;T1>Total amount of 2000-2001 income:<.>'
      ''
      ''
      ''
      '<T1>Main source of 2000-2001 income:<.>      <T2>eg<.>.Salary or Wages ')
  end
  object TaxEdit1: TTaxEdit
    Left = 28
    Top = 102
    Width = 110
    Height = 21
    TabOrder = 0
    Tag = 703
    MaxLength = 12
    CorvathDataType = cvText
  end
  object TaxEdit2: TTaxEdit
    Left = 28
    Top = 158
    Width = 90
    Height = 21
    TabOrder = 1
    Tag = 704
    NumericType = ntCurrency
    CorvathDataType = cvDollarNegative
  end
  object TaxEdit3: TTaxEdit
    Left = 28
    Top = 222
    Width = 420
    Height = 21
    TabOrder = 2
    Tag = 705
    MaxLength = 70
    CorvathDataType = cvText
  end
  object TextLbl2: TTextLbl
    Left = 8
    Top = 270
    Width = 450
    Height = 79
    Font.Name = 'Arial'
    Font.Height = -12
    Color = 9502719
    CalculateHeight = True
    ParentBottomMargin = 8
    Text.Strings = (
      '<X10>Total amount of 2000-2001 income:'
      #149'  Include total reportable fringe benefits.'
      #149'  Include exempt foreign employment income.'
      #149'  Add back the amount of net rental losses.'
      #149'  Do not include <C12;J1>exempt income.')
  end
end
