object Welcome06l: TWelcome06l
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Electronic Funds Transfer'
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 652
  VertScrollBar.Margin = 2
  OnDestroy = FormDestroy
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 88
    Text.Strings = (
      '<S12;T1>Electronic funds transfer<.>'
      ''
      'Your refund, and any family tax benefit payment, can be paid straight'
      'into your account with a bank, building society or credit union.'
      'Enter the details of the account.')
  end
  object Label1: TLabel
    Left = 8
    Top = 108
    Caption = 'BSB number'
  end
  object TaxEdit1: TTaxEdit
    Left = 150
    Top = 104
    Width = 70
    Height = 21
    TabOrder = 0
    Tag = 35
    MaxLength = 6
    ValidChars = '0..9'
    CorvathDataType = cvNone
  end
  object Label2: TLabel
    Left = 8
    Top = 140
    Caption = 'Account number'
  end
  object TaxEdit2: TTaxEdit
    Left = 150
    Top = 136
    Width = 100
    Height = 21
    TabOrder = 1
    Tag = 36
    MaxLength = 9
    OnKeyPress = AccountKeyPress
    CorvathDataType = cvRestrictedNameText
  end
  object Label3: TLabel
    Left = 8
    Top = 172
    Caption = 'Account name'
  end
  object TaxEdit3: TTaxEdit
    Left = 150
    Top = 168
    Width = 250
    Height = 21
    TabOrder = 2
    Tag = 37
    MaxLength = 32
    CorvathDataType = cvText
  end
  object CheckBox1: TCheckBox
    Left = 8
    Top = 208
    Width = 450
    Height = 17
    Caption = ' I provided account details last year and they are correct'
    TabOrder = 3
    Tag = 379
    OnClick = CheckBox1Click
  end
end
