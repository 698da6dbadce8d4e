object Welcome08: TWelcome08
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Consent to pay FTB debt?'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 999
  VertScrollBar.Margin = 2
  OnCreate = ChildFormCreate
  OnDestroy = ChildFormDestroy
  OnShow = ChildFormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 250
    Font.Name = 'Arial'
    Font.Height = -12
    Text.Strings = (
      'As you have consented to use part or all of your 2001 tax refund to '
      'repay your spouse'#146's family tax benefit (FTB) overpayment complete '
      'the following details:'
      ''
      '<X20><Y70>Spouse''s customer reference number'
      ''
      '<Y100>Sex'
      ''
      '<Y130>Spouse''s family Name'
      ''
      '<Y160>Spouse''s given Name'
      ''
      '<Y190>Spouse''s other Names'
      ''
      '<Y220>Spouse''s date of birth')
  end
  object TaxEdit1: TTaxEdit
    Left = 240
    Top = 75
    Width = 100
    Height = 21
    TabOrder = 0
    Tag = 249
    MaxLength = 10
    CorvathDataType = cvRestrictedNameText
  end
  object CheckBox1: TCheckBox
    Left = 240
    Top = 107
    Width = 70
    Height = 17
    Caption = 'Male'
    TabOrder = 1
    Tag = 250
    OnClick = CheckBox1Click
  end
  object CheckBox2: TCheckBox
    Left = 320
    Top = 107
    Width = 80
    Height = 17
    Caption = 'Female'
    TabOrder = 2
    Tag = 251
    OnClick = CheckBox2Click
  end
  object TaxEdit2: TTaxEdit
    Left = 240
    Top = 135
    Width = 210
    Height = 21
    TabOrder = 3
    Tag = 252
    MaxLength = 30
    CorvathDataType = cvRestrictedNameText
  end
  object TaxEdit3: TTaxEdit
    Left = 240
    Top = 165
    Width = 120
    Height = 21
    TabOrder = 4
    Tag = 253
    MaxLength = 15
    CorvathDataType = cvRestrictedNameText
  end
  object TaxEdit4: TTaxEdit
    Left = 240
    Top = 195
    Width = 210
    Height = 21
    TabOrder = 5
    Tag = 254
    MaxLength = 30
    CorvathDataType = cvRestrictedNameText
  end
  object TaxEdit5: TTaxEdit
    Left = 240
    Top = 225
    Width = 90
    Height = 21
    TabOrder = 6
    Tag = 256
    NumericType = ntDate
    CorvathDataType = cvDate8
  end
  object TextLbl2: TTextLbl
    Left = 8
    Top = 286
    Width = 450
    Height = 63
    Font.Name = 'Arial'
    Font.Height = -12
    Color = 9502719
    CalculateHeight = True
    ParentBottomMargin = 8
    Text.Strings = (
      '<X10>By completing the above you are giving consent to the Corvath to use part '
      'or all of your 2000'#150'01 tax refund to repay the 2001 FTB overpayment of '
      'your spouse, whose details you have have provided above and you '
      'have obtained your spouse'#146's permission to quote their CRN.')
  end
end
