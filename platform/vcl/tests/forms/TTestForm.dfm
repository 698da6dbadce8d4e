object TestForm: TTestForm
  Left = 10
  Top = 20
  Width = 408
  Height = 327
  Caption = 'Test '#39'form'#39
  Font.Name = 'Arial'
  Font.Height = -13
  Font.Style = [fsBold]
  KeyPreview = True
  OnCreate = FormCreate
  OnShow = FormShow
  OnKeyDown = FormKeyDown
  PixelsPerInch = 96
  TextHeight = 16
  object Label1: TLabel
    Left = 8
    Top = 8
    Width = 200
    Height = 16
    Caption = 'Nothing yet'
    FocusControl = Edit1
  end
  object Edit1: TEdit
    Left = 8
    Top = 32
    Width = 121
    Height = 24
    Hint = 'Your name'
    MaxLength = 10
    TabOrder = 0
    OnExit = Edit1Exit
  end
  object Edit2: TEdit
    Left = 8
    Top = 64
    Width = 121
    Height = 24
    TabOrder = 1
    Text = 'start'
    OnKeyPress = Edit2KeyPress
  end
  object Button1: TButton
    Left = 8
    Top = 96
    Width = 75
    Height = 25
    Caption = '&Ask'
    Default = True
    TabOrder = 2
    OnClick = Button1Click
  end
  object Timer1: TTimer
    Interval = 1000
    OnTimer = Timer1Timer
  end
end
