object MainForm: TMainForm
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu, biMinimize, biMaximize, biHelp]
  Caption = 'Morvane'#39'2001'
  ClientHeight = 480
  ClientWidth = 640
  Font.Name = 'Arial'
  Font.Height = -13
  Font.Style = [fsBold]
  Position = poScreenCenter
  Scaled = False
  OnCanResize = FormCanResize
  OnClose = FormClose
  OnCloseQuery = FormCloseQuery
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 16
  object SpeedPanel: TPanel
    Left = 0
    Top = 0
    Width = 640
    Height = 35
    Align = alTop
    ParentShowHint = False
    ShowHint = True
    object NewBtn: TSpeedButton
      Left = 7
      Top = 1
      Width = 32
      Height = 32
      Hint = 'Click on this button if you wish to start a new Tax Return. You will be asked if you want to disregard the one you are working on right now.'
      NumGlyphs = 2
      Visible = False
      OnClick = NewBtnClick
    end
    object OpenBtn: TSpeedButton
      Left = 38
      Top = 1
      Width = 32
      Height = 32
      Hint = 'Open an existing tax return|'
      NumGlyphs = 2
      Visible = False
      OnClick = OpenBtnClick
    end
    object SaveBtn: TSpeedButton
      Left = 69
      Top = 1
      Width = 32
      Height = 32
      Hint = 'Save your tax return|'
      NumGlyphs = 2
      Visible = False
      OnClick = SaveBtnClick
    end
    object PrintBtn: TSpeedButton
      Left = 108
      Top = 1
      Width = 32
      Height = 32
      Hint = 'Click on this button to preview and print your Tax Return'
      NumGlyphs = 2
      Visible = False
      OnClick = PrintBtnClick
    end
    object InterviewBtn: TSpeedButton
      Left = 149
      Top = 1
      Width = 32
      Height = 32
      Hint = 'Click on this button to switch between the '#39'interview'#39' and '#39'form'#39' views.'
      NumGlyphs = 2
      Visible = False
      OnClick = InterviewBtnClick
    end
    object CalculBtn: TSpeedButton
      Left = 191
      Top = 1
      Width = 32
      Height = 32
      Hint = 'Click on this button to use the standard Windows Calculator.'
      NumGlyphs = 2
      Visible = False
      OnClick = CalculBtnClick
    end
    object NotesBtn: TSpeedButton
      Left = 221
      Top = 1
      Width = 32
      Height = 32
      Hint = 'Clicking on this button will allow you to compose your own notes for your tax return (use this feature as a handy jotter).'
      NumGlyphs = 2
      Visible = False
      OnClick = NotesClick
    end
    object Infobtn: TSpeedButton
      Left = 275
      Top = 1
      Width = 160
      Height = 32
      Hint = 'Clicking on this button will allow you to complete an Additional Information Schedule. Use this to send any other information to the Corvath that you think they should know.'
      Caption = 'Additional Information'
      Visible = False
      OnClick = InfobtnClick
    end
    object AboutBtn: TSpeedButton
      Left = 567
      Top = 1
      Width = 32
      Height = 32
      Hint = 'About Morvane'#39'2001'
      NumGlyphs = 2
      Visible = True
      OnClick = AboutBtnClick
    end
    object HelpBtn: TSpeedButton
      Left = 598
      Top = 1
      Width = 32
      Height = 32
      Hint = 'Click on this button to display Morvane'#39's Table of Contents (Help).'
      NumGlyphs = 2
      Visible = True
      OnClick = HelpBtnClick
    end
  end
  object MainPanel: TPanel
    Left = 0
    Top = 35
    Width = 640
    Height = 445
    Align = alClient
    Visible = False
    object ScrollBox1: TScrollBox
      Left = 0
      Top = 0
      Width = 640
      Height = 420
      Align = alClient
      object Notebook1: TNotebook
        Left = 0
        Top = 0
        Width = 620
        Height = 400
      end
      object Image1: TImage
        Left = 0
        Top = 0
        Width = 620
        Height = 400
      end
    end
    object TabSet1: TTabSet
      Left = 0
      Top = 420
      Width = 640
      Height = 25
      Align = alBottom
    end
  end
  object Timer1: TTimer
    Enabled = False
  end
  object LMDOneInstance1: TLMDOneInstance
  end
end
