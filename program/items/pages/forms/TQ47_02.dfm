object Q47_02: TQ47_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'A2 - Other Items - Part-Year Tax-Free Threshold'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 849
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 40
    Text.Strings = (
      'Answer only the questions that apply to you. Leave the others empty.')
  end
  object Label1: TLabel
    Left = 8
    Top = 60
    Caption = 'Month you stopped full-time education'
  end
  object ComboBox1: TComboBox
    Left = 300
    Top = 56
    Width = 130
    Height = 21
    Style = csDropDownList
    TabOrder = 0
    Items.Strings = (
      'July'
      'August'
      'September'
      'October'
      'November'
      'December'
      'January'
      'February'
      'March'
      'April'
      'May'
      'June')
    OnClick = ComboBox1Click
    OnDropDown = ComboBox1Click
    OnEnter = ComboBox1Click
    OnKeyPress = ComboBox1KeyPress
    OnKeyUp = ComboBox1KeyUp
  end
  object Label2: TLabel
    Left = 8
    Top = 92
    Caption = 'Date you became an Australian resident'
  end
  object TaxEdit1: TTaxEdit
    Left = 300
    Top = 88
    Width = 90
    Height = 21
    TabOrder = 1
    Tag = 513
    MaxLength = 10
    NumericType = ntDate
    ValidChars = '0..9,/'
  end
  object Label3: TLabel
    Left = 8
    Top = 124
    Caption = 'Date you stopped being an Australian resident'
  end
  object TaxEdit2: TTaxEdit
    Left = 300
    Top = 120
    Width = 90
    Height = 21
    TabOrder = 2
    Tag = 515
    MaxLength = 10
    NumericType = ntDate
    ValidChars = '0..9,/'
  end
end
