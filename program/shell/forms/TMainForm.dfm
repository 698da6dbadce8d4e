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
      Height = 418
      Align = alClient
      AutoScroll = False
      object Notebook1: TNotebook
        Left = 0
        Top = 0
        Width = 640
        Height = 880
        Color = 14286847
        object ActivePage: TPage
          Left = 0
          Top = 0
          Caption = 'ActivePage'
          object Image1: TImage
            Left = 0
            Top = 0
            Width = 592
            Height = 880
            AutoSize = True
          end
        end
        object HidingPage: TPage
          Left = 0
          Top = 0
          Caption = 'HidingPage'
        end
      end
    end
    object StatusPanel: TPanel
      Left = 0
      Top = 418
      Width = 640
      Height = 27
      Align = alBottom
      object TabSet1: TTabSet
        Left = 0
        Top = 0
        Width = 640
        Height = 27
        Align = alClient
        BackgroundColor = 11075583
        Font.Name = 'Arial'
        Font.Height = -13
        Hint = 'Select the section of the Tax Return|form you wish to see'
        ParentShowHint = False
        ShowHint = True
        TabHeight = 24
        Tabs.Strings = (
          ' Form '
          ' 2 '
          ' 3 '
          ' 4 '
          ' 5 '
          ' 6 '
          ' 7'
          ' 8'
          ' Supplement '
          ' 2 '
          ' 3 '
          ' 4 '
          ' Business '
          ' 2 '
          ' 3'
          ' 4')
        TabIndex = 0
        OnChange = TabSetChange
      end
    end
  end
  object Timer1: TTimer
    Enabled = False
  end
  object LMDOneInstance1: TLMDOneInstance
  end
end
